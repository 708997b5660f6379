#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace quarry {

/// A request for the descriptions of a platform's bundles.
struct BundleInfoRequestVo {
    std::string TypeDevelopment;
    std::string TypeProduction;
    std::string platform;
    std::string type;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleInfoRequestVo, TypeDevelopment, TypeProduction, platform, type)

}  // namespace quarry

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/bundle/BundleDataVO.hpp"

namespace quarry {

/// The descriptions of a platform's bundles and the folder they are under.
struct BundleInfoResponseVo {
    std::vector<BundleDataVO> list;
    std::string root;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleInfoResponseVo, list, root)

}  // namespace quarry

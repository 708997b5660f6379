#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quarry {

/// How many objects of one pool key are made in advance.
struct PoolItemCreationInfo {
    std::string poolKey;
    std::int32_t amount = 0;
};

void from_json(const nlohmann::json& json, PoolItemCreationInfo& info);

}  // namespace quarry

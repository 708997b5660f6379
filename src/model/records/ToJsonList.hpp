#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace quarry {

/// A saved list of records: a JSON array of the records themselves.
template <typename T>
[[nodiscard]] nlohmann::json ToJsonList(const std::vector<std::shared_ptr<T>>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::shared_ptr<T>& record : records) {
        list.push_back(*record);
    }
    return list;
}

}  // namespace quarry

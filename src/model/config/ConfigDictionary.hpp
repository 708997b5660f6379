#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

/// A configuration dictionary from configuration id to record that keeps the records in insertion order
/// (the asset's order). In an asset it is a JSON array of records, each keyed by its own `configId`.
template <typename T>
class ConfigDictionary {
public:
    /// Adds the record under the key; false, and nothing added, when the key is taken.
    bool Add(std::string key, std::shared_ptr<T> value) {
        if (index.find(key) != index.end()) {
            return false;
        }
        index.emplace(std::move(key), values.size());
        values.push_back(std::move(value));
        return true;
    }

    /// The record under the key, or nothing.
    [[nodiscard]] std::shared_ptr<T> Find(std::string_view key) const {
        const auto found = index.find(std::string(key));
        return found == index.end() ? nullptr : values[found->second];
    }

    [[nodiscard]] bool Contains(std::string_view key) const { return index.find(std::string(key)) != index.end(); }

    /// In insertion order.
    [[nodiscard]] const std::vector<std::shared_ptr<T>>& Values() const { return values; }

    [[nodiscard]] std::size_t Size() const { return values.size(); }

    /// Ids that an asset text held more than once, in the order they were met: only the first record of an id
    /// is kept. The data validation reports them.
    [[nodiscard]] const std::vector<std::string>& DuplicateKeys() const { return duplicateKeys; }

    friend void from_json(const nlohmann::json& json, ConfigDictionary& dictionary) {
        std::vector<std::shared_ptr<T>> records;
        ConfigJson::ReadValue(json, records);
        ConfigDictionary read;
        for (std::shared_ptr<T>& record : records) {
            std::string key = record->configId;
            if (!read.Add(key, std::move(record))) {
                read.duplicateKeys.push_back(std::move(key));
            }
        }
        dictionary = std::move(read);
    }

private:
    std::vector<std::shared_ptr<T>> values;
    std::unordered_map<std::string, std::size_t> index;
    std::vector<std::string> duplicateKeys;
};

}  // namespace quarry

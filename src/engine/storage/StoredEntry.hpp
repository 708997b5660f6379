#pragma once

#include <string>

namespace engine {

/// One key of a store with its exact stored text.
struct StoredEntry {
    std::string key;
    std::string text;

    friend bool operator==(const StoredEntry&, const StoredEntry&) = default;
};

}  // namespace engine

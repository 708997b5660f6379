#pragma once

#include <string>

namespace engine {

/// One header line of a request or an answer.
struct WebHeader {
    std::string name;
    std::string value;

    bool operator==(const WebHeader&) const = default;
};

}  // namespace engine

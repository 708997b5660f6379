#pragma once

#include <string>

namespace quarry {

/// Why a promise was rejected: a text for people (a download's error, "replaced by a new request of ...").
struct PromiseError {
    std::string message;
};

}  // namespace quarry

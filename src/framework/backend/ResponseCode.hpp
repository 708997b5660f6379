#pragma once

#include <cstdint>

namespace quarry {

/// The outcome a server answer reports; written as its number.
enum class ResponseCode : std::int32_t {
    New = 1,
    Unknown = 100,
    Success = 101,
    Canceled = 102,
    DatabaseError = 103,
    NoInternet = 105,
};

}  // namespace quarry

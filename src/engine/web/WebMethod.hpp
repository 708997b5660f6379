/*
 * Lists the HTTP methods a request can use, which WebTransfer maps to curl options.
 */
#pragma once

#include <cstdint>

namespace engine {

enum class WebMethod : std::uint8_t { Get = 0, Head = 1, Post = 2 };

}  // namespace engine

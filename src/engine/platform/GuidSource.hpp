#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/RandomSource.hpp"

namespace engine {

/// RFC 4122 version 4 GUIDs as lower-case text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
class GuidSource {
public:
    GuidSource() = default;
    explicit GuidSource(std::uint64_t seed) : random(seed) {}

    [[nodiscard]] std::string NewGuid();

private:
    RandomSource random;
};

}  // namespace engine

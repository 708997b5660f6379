#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/RandomSource.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

/// RFC 4122 version 4 GUIDs as lower-case text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"). Seeded, every GUID of a
/// run repeats. An object, so that models can be given it.
class GuidSource : public Object {
public:
    GuidSource() = default;
    explicit GuidSource(std::uint64_t seed) : random(seed) {}

    [[nodiscard]] std::string NewGuid();

private:
    RandomSource random;
};

}  // namespace engine

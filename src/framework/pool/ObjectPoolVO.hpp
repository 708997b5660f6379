#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Template;
}

namespace quarry {

/// What a pool key was first filled from.
struct ObjectPoolVO {
    std::string Key;
    std::shared_ptr<const engine::Template> Prefab;
    std::int32_t Count = 0;
};

}  // namespace quarry

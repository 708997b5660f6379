#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace engine {
class Display;
}  // namespace engine

namespace toolkit {
class InjectionBinder;
}  // namespace toolkit

namespace quarry {

/// What the world holds at a frame, for scripted runs: every node of the current level with its state, its centre's
/// screen point under the main camera and the entity covering it, and every placed entity with the nodes it
/// covers. It only reads: nothing is made or changed, however early it is asked.
class WorldDump {
public:
    WorldDump() = delete;

    /// `{"frame": N, "level": index, "nodes": [...], "entities": [...]}`; "level" is null, and both lists are
    /// empty, before the game's models exist or a level is current.
    [[nodiscard]] static nlohmann::json Read(std::int64_t frame, toolkit::InjectionBinder& shared,
                                             const engine::Display& display);
};

}  // namespace quarry

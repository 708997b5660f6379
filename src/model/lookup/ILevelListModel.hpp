#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Object.hpp"
#include "model/config/LevelSceneVO.hpp"

namespace quarry {

/// The level scenes of the configuration and the one being played.
class ILevelListModel : public virtual engine::Object {
public:
    /// The first scene holding that game level index, or nothing.
    [[nodiscard]] virtual std::shared_ptr<LevelSceneVO> GetLevelSceneVO(std::int32_t level) const = 0;
    /// Makes the scene holding the level current and starts the level in it. Warning: the level must exist; an
    /// unknown one leaves the current scene as it was, after an error line.
    virtual void SetCurrentLevelSceneVO(std::int32_t level) = 0;
    /// Nothing before the first `SetCurrentLevelSceneVO`.
    [[nodiscard]] virtual std::shared_ptr<LevelSceneVO> GetCurrentLevelSceneVO() const = 0;
};

}  // namespace quarry

#pragma once

#include "engine/scene/Object.hpp"
#include "model/enums/GameWorkspace.hpp"

namespace quarry {

class IGameModel : public virtual engine::Object {
public:
    /// Which content-server workspace this build uses.
    [[nodiscard]] virtual GameWorkspace GetGameWorkspace() const = 0;
};

}  // namespace quarry

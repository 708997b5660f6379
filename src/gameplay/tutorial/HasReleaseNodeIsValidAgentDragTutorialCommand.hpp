#pragma once

#include "gameplay/selection/ReleaseNodeCheckCommand.hpp"

namespace quarry {

/// A tutorial release that lets a miner go only onto the free node below the first level's hinted rock, or onto the
/// rock.
class HasReleaseNodeIsValidAgentDragTutorialCommand final : public ReleaseNodeCheckCommand {
protected:
    [[nodiscard]] bool PassesNodeTest(const Node& node) const override;
};

}  // namespace quarry

#pragma once

#include "gameplay/selection/ReleaseNodeCheckCommand.hpp"

namespace quarry {

/// A tutorial release that lets a miner go only in the column or the row of the first level's hinted rock, where its
/// pickup lies.
class HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand final : public ReleaseNodeCheckCommand {
protected:
    [[nodiscard]] bool PassesNodeTest(const Node& node) const override;
};

}  // namespace quarry

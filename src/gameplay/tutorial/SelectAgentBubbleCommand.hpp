#pragma once

#include "gameplay/tutorial/TutorialPressFilterCommand.hpp"

namespace quarry {

/// A tutorial press that picks only a miner's bubble.
class SelectAgentBubbleCommand final : public TutorialPressFilterCommand {
protected:
    [[nodiscard]] bool Accepts(const IEntityRuntimeVO& entity) const override;
};

}  // namespace quarry

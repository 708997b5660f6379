#pragma once

#include "gameplay/tutorial/TutorialPressFilterCommand.hpp"

namespace quarry {

/// A tutorial press that picks only a miner.
class SelectAgentsCommand final : public TutorialPressFilterCommand {
protected:
    [[nodiscard]] bool Accepts(const IEntityRuntimeVO& entity) const override;
};

}  // namespace quarry

#pragma once

#include "gameplay/tutorial/TutorialPressFilterCommand.hpp"

namespace quarry {

/// A tutorial press that picks any entity whose view can be picked.
class CheckNodeSelectorWithoutScreenRaycastCommand final : public TutorialPressFilterCommand {
protected:
    [[nodiscard]] bool Accepts(const IEntityRuntimeVO& entity) const override;
};

}  // namespace quarry

#pragma once

#include <optional>
#include <string>

#include "framework/screen/PanelVO.hpp"

namespace quarry {

/// A request for the confirm dialog: what it says and what its buttons do. Unlike a plain panel request it
/// closes neither the panels of its key nor its layer first.
class ConfirmPanelVO final : public PanelVO {
public:
    ConfirmPanelVO() {
        SetRemoveLayer(false);
        SetRemoveSamePanels(false);
    }

    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> ButtonLabel;
    std::optional<std::string> CancelButtonLabel;
    /// A sprite name under "GUI/Sprites/".
    std::optional<std::string> Icon;
    PanelCallback OnConfirm;
};

}  // namespace quarry

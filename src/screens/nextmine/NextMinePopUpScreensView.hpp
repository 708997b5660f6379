#pragma once

#include <memory>

#include "engine/ui/Button.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The pop-up that offers the next mine once the gate is mined; its parameter is the gate's chest, or empty.
class NextMinePopUpScreensView final : public MVCScreenView<std::shared_ptr<MiningCompleteChestReward>> {
public:
    toolkit::Signal<> OnClaimButtonClicked;
    toolkit::Signal<> OnCloseButtonClicked;

    /// The two buttons' presses raise their events.
    void InitUI();
    void ClaimButtonClicked();
    void CloseButtonClicked();

    [[nodiscard]] const std::shared_ptr<MiningCompleteChestReward>& Reward() const { return screenParam; }
    /// The layer of its panel record; the pop-up's own layer when it has none.
    [[nodiscard]] int Layer() const;
    [[nodiscard]] const std::shared_ptr<engine::Button>& ClaimButton() const { return _claimButton; }
    [[nodiscard]] const std::shared_ptr<engine::Button>& CloseButton() const { return _closeButton; }

    /// Reads "_claimButton" and "_closeButton" (paths).
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::Button> _claimButton;
    std::shared_ptr<engine::Button> _closeButton;
    bool hasPressHandlers = false;
};

}  // namespace quarry

#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "screens/hud/CreateAgentPanel.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The menu bar: the buy-miner panel, the spin-wheel button and the next-mine button.
class MenubarScreensView final : public MVCScreenView<> {
public:
    toolkit::Signal<> OnBuyAgentClicked;
    toolkit::Signal<> OnSpinWheelClicked;
    toolkit::Signal<> OnNextMineClicked;

    /// The panel's press raises `OnBuyAgentClicked`.
    void InitUI();
    void SetAgentCostText(double cost, bool canBuy);
    void SetAgentLevelText(std::int32_t level);
    void SetVisibilityOfNextMineButton(bool visible);
    /// The panel's presses reach the view no more.
    void RemoveListeners();
    /// The two buttons call these.
    void OnClick_SpinWheel();
    void OnClick_NextMine();

    [[nodiscard]] const std::shared_ptr<CreateAgentPanel>& GetCreateAgentPanel() const { return createAgentPanel; }
    [[nodiscard]] engine::GameObject* NextMineButtonObject() const { return nextMineButtonObject; }

    /// Reads "CreateAgentPanel", "NextMineButtonObject" and "SpinWheelButton" (paths); the two buttons call their
    /// handlers.
    void ReadFields(const engine::TemplateFields& fields);

private:
    void OnPanelBuyAgent();

    std::shared_ptr<CreateAgentPanel> createAgentPanel;
    /// Observed: the button lives under this view's own object.
    engine::GameObject* nextMineButtonObject = nullptr;
    toolkit::ScopedConnection panelLink;
};

}  // namespace quarry

#pragma once

#include <memory>
#include <string>

#include "framework/screen/IPanel.hpp"
#include "framework/screen/IPanelVO.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/PanelTemplate.hpp"
#include "framework/screen/ScreenManager.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "toolkit/Mediator.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Opens and closes the panels of the screen root. Opening a panel closes what its record asks first (by
/// default the panels of the same key on the layer, then the whole layer); a closed panel's object goes at the
/// end of the frame, and each closed panel is told once on `OnPanelClosed`.
class ScreenManagerMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Finds the layers, then listens to the five screen requests. It is never toggled by its view.
    void OnRegister() override;
    /// Stops listening to all five.
    void OnRemove() override;

    std::shared_ptr<ScreenManager> Manager;
    std::shared_ptr<IScreenModel> ScreenModel;
    std::shared_ptr<::quarry::ScreenSignals> ScreenSignals;

private:
    void OnDisplayPanel(const std::shared_ptr<IPanelVO>& panelVO);
    void CreatePanel(const std::shared_ptr<IPanelVO>& panelVO, const std::shared_ptr<PanelTemplate>& panelTemplate);
    void RemoveLayer(int layer);
    void OnGoBackScreen();
    void OnCloseSplashLayer();

    /// False, after one error line, for a number that is no layer.
    [[nodiscard]] bool HasLayer(int layer) const;
    void RemoveSamePanels(const std::string& key, int layer);
    void RemoveAllPanels();
    void RemovePanel(const std::shared_ptr<IPanel>& panel);
    void RemoveLastHistoryRecordNamed(const std::string& key);

    /// The splash listener takes itself off once the splash is gone, so it is kept apart from the listened ones.
    toolkit::ScopedConnection closeSplashLayerLink;
};

}  // namespace quarry

/*
 * Copies an injected request into a new panel record and dispatches it on DisplayPanel. The key
 * serves as the name too, while the closing flags keep the defaults of PanelVO.
 */
#include "framework/screen/OpenNormalPanelCommand.hpp"

#include "framework/screen/PanelVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void OpenNormalPanelCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(ParamArgs);
    injector.Get(screenSignals);
}

void OpenNormalPanelCommand::Execute() {
    auto panelVO = std::make_shared<PanelVO>();
    panelVO->SetKey(ParamArgs.PanelKey);
    panelVO->SetName(ParamArgs.PanelKey);
    panelVO->SetLayerIndex(ParamArgs.LayerIndex);
    panelVO->SetIgnoreHistory(ParamArgs.IgnoreHistory);
    panelVO->SetParams(ParamArgs.PanelParam);
    screenSignals->DisplayPanel.Dispatch(panelVO);
}

}  // namespace quarry

#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "framework/screen/IPanelVO.hpp"
#include "framework/screen/OpenNormalPanelArgs.hpp"
#include "framework/screen/PanelTemplate.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The screen system's signals; one instance shared by every context.
class ScreenSignals final : public engine::Object {
public:
    /// A request by key.
    toolkit::Signal<OpenNormalPanelArgs> OpenPanel;
    /// A request as a panel record.
    toolkit::Signal<std::shared_ptr<IPanelVO>> DisplayPanel;
    /// Load the record's template, blocking when the flag is set.
    toolkit::Signal<std::shared_ptr<IPanelVO>, bool> RetrievePanel;
    /// Close every panel of a layer.
    toolkit::Signal<int> ClearLayerPanel;
    /// A template is loaded; the screen root creates the panel from it.
    toolkit::Signal<std::shared_ptr<IPanelVO>, std::shared_ptr<PanelTemplate>> AfterRetrievedPanel;
    /// A panel was closed: its key and layer.
    toolkit::Signal<std::string, int> OnPanelClosed;
    /// Reopen the previous screen of the history.
    toolkit::Signal<> GoBackScreen;
    /// Remove the screen root's splash object.
    toolkit::Signal<> CloseSplashLayer;
};

}  // namespace quarry

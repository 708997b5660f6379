#pragma once

#include <optional>
#include <string>
#include <utility>

#include "toolkit/Value.hpp"

namespace quarry {

/// A screen request by key: the argument of `ScreenSignals::OpenPanel`.
struct OpenNormalPanelArgs {
    /// An empty request (no key), for members filled by injection.
    OpenNormalPanelArgs() = default;
    OpenNormalPanelArgs(std::optional<std::string> panelKey, bool ignoreHistory, toolkit::Value panelParam)
        : OpenNormalPanelArgs(std::move(panelKey), 0, ignoreHistory, std::move(panelParam)) {}
    OpenNormalPanelArgs(std::optional<std::string> panelKey, int layerIndex, bool ignoreHistory,
                        toolkit::Value panelParam)
        : PanelKey(std::move(panelKey)),
          LayerIndex(layerIndex),
          IgnoreHistory(ignoreHistory),
          PanelParam(std::move(panelParam)) {}

    /// Absent when the screen view type had no mapping.
    std::optional<std::string> PanelKey;
    int LayerIndex = 0;
    bool IgnoreHistory = false;
    toolkit::Value PanelParam;
};

}  // namespace quarry

/*
 * Builds a screen's resource path and turns its loaded text into a template, dispatched together
 * with the record that asked for it.
 */
#include "framework/screen/PanelTemplateLoader.hpp"

#include "engine/log/Log.hpp"
#include "engine/resources/Template.hpp"

namespace quarry {

std::string PanelTemplateLoader::PathOf(const IPanelVO& panelVO) {
    return "Screens/" + panelVO.Key().value_or("");
}

void PanelTemplateLoader::Deliver(const std::optional<std::string>& text, const std::shared_ptr<IPanelVO>& panelVO,
                                  ScreenSignals& screenSignals) {
    const std::string path = PathOf(*panelVO);
    // Absent text skips Parse, so a failed load and a null parse result share the error below.
    const auto loaded = text ? engine::Template::Parse(*text, path) : nullptr;
    if (!loaded) {
        engine::Log::Error("PanelTemplateLoader",
                           "LoadFromResources! Panel not found!! " + panelVO->Key().value_or(""));
        return;
    }
    screenSignals.AfterRetrievedPanel.Dispatch(panelVO, std::make_shared<PanelTemplate>(loaded));
}

}  // namespace quarry

/*
 * Answers questions about open screens and turns requests by view type into signals. The type is
 * first looked up in the mapping; the resulting key then travels either in a given panel record or
 * in new open arguments.
 */
#include "framework/screen/ScreenModel.hpp"

#include <algorithm>
#include <utility>

#include "engine/log/Log.hpp"
#include "framework/screen/OpenNormalPanelArgs.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ScreenModel::Inject(toolkit::Injector& injector) {
    injector.Get(_screenSignals);
}

void ScreenModel::PostConstruct() {
    _screenMapping.clear();
    currentPanels.clear();
    history.clear();
}

bool ScreenModel::HasScreenOpened(std::string_view key) const {
    // Panels without a record never match.
    return std::any_of(currentPanels.begin(), currentPanels.end(), [key](const std::shared_ptr<IPanel>& panel) {
        return panel->vo() && panel->vo()->Key() == key;
    });
}

void ScreenModel::AddMapping(toolkit::TypeKey screenViewType, std::string key) {
    // The first key registered for a type wins; a later call for the same type changes nothing.
    _screenMapping.try_emplace(screenViewType, std::move(key));
}

std::optional<std::string> ScreenModel::GetScreenKeyWithType(toolkit::TypeKey type) const {
    const auto found = _screenMapping.find(type);
    if (found == _screenMapping.end()) {
        engine::Log::Error("ScreenModel", "Screen Mapping Not Found! with this key: " + type.Name());
        return std::nullopt;
    }
    return found->second;
}

std::string ScreenModel::GetHistoryData() const {
    std::string data;
    for (const auto& record : history) {
        // Records named A and B give "A,B,"; a record without a name adds only the comma.
        data += record->Name().value_or("") + ",";
    }
    return data;
}

void ScreenModel::DisplayScreen(toolkit::TypeKey screenViewType, const std::shared_ptr<IPanelVO>& panelVO) {
    // An unmapped type logs an error and leaves the record with no key, yet the signal is still
    // sent.
    panelVO->SetKey(GetScreenKeyWithType(screenViewType));
    _screenSignals->DisplayPanel.Dispatch(panelVO);
}

void ScreenModel::RequestScreen(toolkit::TypeKey screenViewType, int layerIndex, bool ignoreHistory,
                                toolkit::Value screenParam) {
    _screenSignals->OpenPanel.Dispatch(
        OpenNormalPanelArgs(GetScreenKeyWithType(screenViewType), layerIndex, ignoreHistory, std::move(screenParam)));
}

}  // namespace quarry

/*
 * Holds the state the screen system shares: the open panels, the history and the mapping from view
 * types to keys. `ScreenManagerMediator` edits the first two directly through the returned
 * references, while the mapping changes only through the model's own methods. Mappings must be
 * added before a screen is requested by type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// The screen model; one instance shared by every context.
class ScreenModel final : public IScreenModel, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Starts with no mapping, no open panel and an empty history.
    void PostConstruct() override;

    // The live list, not a copy: its last record is the current screen, and going back pops from
    // that end.
    [[nodiscard]] HistoryList& History() override { return history; }
    [[nodiscard]] const HistoryList& History() const override { return history; }
    // Live as well; copy it before looping over code that closes panels.
    [[nodiscard]] PanelList& CurrentPanels() override { return currentPanels; }
    [[nodiscard]] const PanelList& CurrentPanels() const override { return currentPanels; }

    [[nodiscard]] bool HasScreenOpened(std::string_view key) const override;
    void AddMapping(toolkit::TypeKey screenViewType, std::string key) override;
    // Empty, after one error line, when the type has no mapping.
    [[nodiscard]] std::optional<std::string> GetScreenKeyWithType(toolkit::TypeKey type) const override;

    /// Every history record's Name followed by ",", oldest first.
    [[nodiscard]] std::string GetHistoryData() const;

protected:
    void DisplayScreen(toolkit::TypeKey screenViewType, const std::shared_ptr<IPanelVO>& panelVO) override;
    void RequestScreen(toolkit::TypeKey screenViewType, int layerIndex, bool ignoreHistory,
                       toolkit::Value screenParam) override;

private:
    std::shared_ptr<ScreenSignals> _screenSignals;
    std::unordered_map<toolkit::TypeKey, std::string> _screenMapping;
    HistoryList history;
    PanelList currentPanels;
};

}  // namespace quarry

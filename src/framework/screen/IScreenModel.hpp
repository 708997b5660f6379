#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Object.hpp"
#include "framework/screen/IPanel.hpp"
#include "framework/screen/IPanelVO.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// Opens screens by their view type and knows which are open:
/// `screenModel->OpenScreen<SettingsScreenView>(4, false);`
/// The screen opens through `ScreenSignals`; with a waiting load it exists only in a later frame.
/// Screens are keyed by a type key, so `OpenScreen` needs only a declaration of the view type (a rule can open a
/// screen of a layer above it); `GetScreen` needs the complete type.
class IScreenModel : public virtual engine::Object {
public:
    using PanelList = std::vector<std::shared_ptr<IPanel>>;
    using HistoryList = std::vector<std::shared_ptr<IPanelVO>>;

    /// The requests of the panels opened without IgnoreHistory, oldest first.
    [[nodiscard]] virtual HistoryList& History() = 0;
    [[nodiscard]] virtual const HistoryList& History() const = 0;
    /// The open panels, in the order they were opened; a panel is held once.
    [[nodiscard]] virtual PanelList& CurrentPanels() = 0;
    [[nodiscard]] virtual const PanelList& CurrentPanels() const = 0;

    /// Whether an open panel's record has this key.
    [[nodiscard]] virtual bool HasScreenOpened(std::string_view key) const = 0;

    /// Sets the record's Key to the view type's key and asks for it as it is (its other fields as the caller set).
    template <typename TScreenView>
    void OpenScreen(const std::shared_ptr<IPanelVO>& panelVO) {
        DisplayScreen(toolkit::TypeKey::Of<TScreenView>(), panelVO);
    }
    /// The same, with the record's Params set to the parameter.
    template <typename TScreenView, typename TParam>
    void OpenScreen(const std::shared_ptr<IPanelVO>& panelVO, TParam panelParam) {
        panelVO->SetParams(toolkit::Value(std::move(panelParam)));
        DisplayScreen(toolkit::TypeKey::Of<TScreenView>(), panelVO);
    }
    /// Asks for the view type's screen on the layer, with the request's other defaults.
    template <typename TScreenView>
    void OpenScreen(int layerIndex, bool ignoreHistory) {
        RequestScreen(toolkit::TypeKey::Of<TScreenView>(), layerIndex, ignoreHistory, toolkit::Value());
    }
    template <typename TScreenView, typename TParam>
    void OpenScreen(int layerIndex, bool ignoreHistory, TParam screenParam) {
        RequestScreen(toolkit::TypeKey::Of<TScreenView>(), layerIndex, ignoreHistory,
                      toolkit::Value(std::move(screenParam)));
    }

    /// The first open panel that is a TScreenView, or null.
    template <typename TScreenView>
    [[nodiscard]] std::shared_ptr<TScreenView> GetScreen() const {
        for (const auto& panel : CurrentPanels()) {
            if (auto screen = std::dynamic_pointer_cast<TScreenView>(panel)) {
                return screen;
            }
        }
        return nullptr;
    }
    /// The form for a screen view with a parameter; it finds the same screen.
    template <typename TScreenView, typename TScreenParam>
    [[nodiscard]] std::shared_ptr<TScreenView> GetScreen() const {
        return GetScreen<TScreenView>();
    }

    /// The first key given for a type stays.
    virtual void AddMapping(toolkit::TypeKey screenViewType, std::string key) = 0;
    /// Absent, after one error line, for a type without a mapping.
    [[nodiscard]] virtual std::optional<std::string> GetScreenKeyWithType(toolkit::TypeKey type) const = 0;

protected:
    virtual void DisplayScreen(toolkit::TypeKey screenViewType, const std::shared_ptr<IPanelVO>& panelVO) = 0;
    virtual void RequestScreen(toolkit::TypeKey screenViewType, int layerIndex, bool ignoreHistory,
                               toolkit::Value screenParam) = 0;
};

}  // namespace quarry

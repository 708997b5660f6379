/*
 * Takes the place of the screen model in tests: a request for a screen becomes an entry in a list
 * that a test can read, and nothing is displayed. History and panels are there only because the
 * interface hands out references to them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screen/IScreenModel.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"

namespace quarry::testing_mining {

/// A screen model that opens nothing and writes down every screen asked for.
class RecordingScreenModel final : public IScreenModel {
public:
    struct Request {
        toolkit::TypeKey viewType;
        int layerIndex = 0;
        bool ignoreHistory = false;
        toolkit::Value parameter;
    };

    [[nodiscard]] HistoryList& History() override { return history; }
    [[nodiscard]] const HistoryList& History() const override { return history; }
    [[nodiscard]] PanelList& CurrentPanels() override { return panels; }
    [[nodiscard]] const PanelList& CurrentPanels() const override { return panels; }
    // Always false, in keeping with DisplayScreen, which does nothing.
    [[nodiscard]] bool HasScreenOpened(std::string_view /*key*/) const override { return false; }
    void AddMapping(toolkit::TypeKey /*screenViewType*/, std::string /*key*/) override {}
    // Empty for every type, since AddMapping drops what it is given.
    [[nodiscard]] std::optional<std::string> GetScreenKeyWithType(toolkit::TypeKey /*type*/) const override {
        return std::nullopt;
    }

    std::vector<Request> requests;

protected:
    void DisplayScreen(toolkit::TypeKey /*screenViewType*/, const std::shared_ptr<IPanelVO>& /*panelVO*/) override {}
    void RequestScreen(toolkit::TypeKey screenViewType, int layerIndex, bool ignoreHistory,
                       toolkit::Value screenParam) override {
        // The braces fill Request by position, so this order must follow the order of its fields.
        requests.push_back({screenViewType, layerIndex, ignoreHistory, std::move(screenParam)});
    }

private:
    HistoryList history;
    PanelList panels;
};

}  // namespace quarry::testing_mining

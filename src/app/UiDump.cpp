/*
 * Describes the open screens and the info panels of a scene as JSON, and finds the object of one
 * of them by screen key or node. Reading and finding go through the same panel lists, so a key or
 * node seen in the output leads back to its object. Control paths start below the screen's or
 * panel's object: its own name is not in them, and it is not listed as a control itself. The
 * finders return plain pointers into the scene, which the caller does not own.
 */
#include "app/UiDump.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenQuad.hpp"
#include "engine/ui/Text.hpp"
#include "framework/screen/IPanel.hpp"
#include "framework/screen/IPanelVO.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "model/views/IEntityInfoCanvasView.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

namespace {

/// [x, y, width, height] of the smallest screen rectangle around the control's corners.
nlohmann::json ScreenRect(const engine::RectTransform& rect) {
    const engine::ScreenQuad quad = rect.ScreenCorners();
    // Both start at a real corner, not at zero, which would stretch the rectangle to the origin.
    // Corners (10, 20), (30, 20), (30, 60) and (10, 60) give [10, 20, 20, 40].
    engine::Vector2 low = quad.corners[0];
    engine::Vector2 high = quad.corners[0];
    for (const engine::Vector2& corner : quad.corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A button counts as one even if it also has a text or an image. "image" is simply what is left,
// which holds because `AddControls` passes on just objects with one of the three. Members that do
// not apply are null, not absent.
nlohmann::json ControlOf(const engine::GameObject& object, const std::string& path) {
    const auto button = object.GetComponent<engine::Button>();
    const auto text = object.GetComponent<engine::Text>();
    const auto rect = object.GetComponent<engine::RectTransform>();
    return {{"path", path},
            {"kind", button ? "button"
                     : text ? "text"
                            : "image"},
            {"text", text ? nlohmann::json(text->GetText()) : nlohmann::json()},
            {"active", object.IsActiveInHierarchy()},
            {"interactable", button ? nlohmann::json(button->IsInteractable()) : nlohmann::json()},
            {"rect", rect ? ScreenRect(*rect) : nlohmann::json()}};
}

// Goes depth first, a parent before its children. Objects that are no control are walked through
// too and keep their place in the path: a button "Buy" under a plain "Body" becomes "Body/Buy".
// Inactive objects are included, and siblings of the same name get the same path.
void AddControls(const engine::GameObject& object, const std::string& path, nlohmann::json& controls) {
    for (const engine::GameObject* child : object.GetChildren()) {
        const std::string childPath = path.empty() ? child->GetName() : path + "/" + child->GetName();
        if (child->GetComponent<engine::Button>() || child->GetComponent<engine::Text>() ||
            child->GetComponent<engine::Image>()) {
            controls.push_back(ControlOf(*child, childPath));
        }
        AddControls(*child, childPath, controls);
    }
}

nlohmann::json ScreenOf(const IPanel& panel) {
    nlohmann::json controls = nlohmann::json::array();
    AddControls(panel.gameObject(), "", controls);
    // A panel may have no request, and a request no key; "key" and "layer" are then null while the
    // controls are still listed.
    const std::shared_ptr<IPanelVO>& request = panel.vo();
    return {{"key", request && request->Key() ? nlohmann::json(*request->Key()) : nlohmann::json()},
            {"layer", request ? nlohmann::json(request->LayerIndex()) : nlohmann::json()},
            {"shown", panel.gameObject().IsActiveInHierarchy()},
            {"controls", std::move(controls)}};
}

/// Every info panel of the scene's info canvases, canvas by canvas in tree order.
void AddInfoPanels(const engine::GameObject& object, std::vector<IEntityInfoCanvasView::NodePanel>& panels) {
    if (const auto canvas = object.GetComponent<IEntityInfoCanvasView>()) {
        for (const IEntityInfoCanvasView::NodePanel& panel : canvas->GetPanelsByNode()) {
            panels.push_back(panel);
        }
    }
    // The search goes on below a canvas as well, so nested canvases are found.
    for (const engine::GameObject* child : object.GetChildren()) {
        AddInfoPanels(*child, panels);
    }
}

std::vector<IEntityInfoCanvasView::NodePanel> InfoPanels(const engine::Scene& scene) {
    std::vector<IEntityInfoCanvasView::NodePanel> panels;
    for (const engine::GameObject* root : scene.RootObjects()) {
        AddInfoPanels(*root, panels);
    }
    return panels;
}

// The panel pointer must not be null; `Read` checks it first.
nlohmann::json PanelOf(const IEntityInfoCanvasView::NodePanel& panel) {
    nlohmann::json controls = nlohmann::json::array();
    AddControls(*panel.panel, "", controls);
    return {{"node", panel.nodeId},
            {"name", panel.panel->GetName()},
            {"shown", panel.panel->IsActiveInHierarchy()},
            {"controls", std::move(controls)}};
}

}  // namespace

nlohmann::json UiDump::Read(std::int64_t frame, toolkit::InjectionBinder& shared, const engine::Scene& scene) {
    nlohmann::json screens = nlohmann::json::array();
    // Without a bound screen model "screens" is an empty list, not an error.
    if (shared.HasBinding<IScreenModel>()) {
        for (const std::shared_ptr<IPanel>& panel : shared.GetInstance<IScreenModel>()->CurrentPanels()) {
            if (panel) {
                screens.push_back(ScreenOf(*panel));
            }
        }
    }
    nlohmann::json panels = nlohmann::json::array();
    for (const IEntityInfoCanvasView::NodePanel& panel : InfoPanels(scene)) {
        if (panel.panel) {
            panels.push_back(PanelOf(panel));
        }
    }
    return {{"frame", frame}, {"screens", std::move(screens)}, {"panels", std::move(panels)}};
}

// When several panels sit on the node, the first in tree order is taken, shown or not. Null when
// there is none.
engine::GameObject* UiDump::FindPanel(const engine::Scene& scene, Vector2Int nodeId) {
    for (const IEntityInfoCanvasView::NodePanel& panel : InfoPanels(scene)) {
        if (panel.panel && panel.nodeId == nodeId) {
            return panel.panel;
        }
    }
    return nullptr;
}

engine::GameObject* UiDump::FindScreen(toolkit::InjectionBinder& shared, std::string_view key) {
    if (!shared.HasBinding<IScreenModel>()) {
        return nullptr;
    }
    for (const std::shared_ptr<IPanel>& panel : shared.GetInstance<IScreenModel>()->CurrentPanels()) {
        // A panel without a request is passed over, and one without a key equals no text, so
        // neither can match. The first panel with the key wins, even when it is hidden.
        if (panel && panel->vo() && panel->vo()->Key() == key) {
            return &panel->gameObject();
        }
    }
    return nullptr;
}

}  // namespace quarry

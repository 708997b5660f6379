#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/Template.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/mediation/MVCView.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/IEntityInfoCanvasView.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The screen-space canvas of one entity kind: one info element (`TUIPrefab`) per entity (`TRuntimeVO`), drawn at
/// the screen point of the entity's centre and reused through a free list. Elements are copies of the element
/// template (`_uiPrefab`, a resource path), made under the canvas when the free list is empty and never destroyed:
/// an element is either attached to one entity (listed, active) or free (inactive).
/// Order: the canvas's mediator runs `Init` when it registers; `Init` loads the template once.
template <typename TEntityView, typename TRuntimeVO, typename TUIPrefab, typename TModel, typename TConfig>
class EntityInfoCanvasView : public MVCView, public virtual IEntityInfoCanvasView {
public:
    using Element = std::shared_ptr<TUIPrefab>;
    using RuntimeVO = std::shared_ptr<TRuntimeVO>;

    /// Raised after an element was attached.
    toolkit::Signal<RuntimeVO, Element> OnEntityAdded;
    /// Raised after an element was detached.
    toolkit::Signal<RuntimeVO> OnEntityRemoved;

    /// Empties the free list and the attached elements, and loads the element template. A template that does not
    /// load, or whose copy lacks the element or its level label, is one error line: the canvas then attaches
    /// nothing.
    virtual void Init() {
        _poolUiPrefabList.clear();
        _entityList.clear();
        uiTemplate = LoadElementTemplate();
        if (_canvasCamera.expired()) {
            engine::Log::Error(kSender,
                               GetGameObject().GetName() + " has no canvas camera; its elements stay unplaced");
        }
    }

    /// Order: a free element is taken, listed with the entity, placed, given the level; then `OnEntityAdded`.
    /// An entity that has an element keeps it.
    virtual void AddEntityUI(const RuntimeVO& runtimeVO) {
        if (!runtimeVO || GetEntityUIPrefab(runtimeVO)) {
            return;
        }
        const Element element = GetAvailableUIPrefab();
        if (!element) {
            return;
        }
        _entityList.emplace_back(runtimeVO, element);
        SetUIPosition(runtimeVO);
        SetUILevel(runtimeVO);
        OnEntityAdded.Dispatch(runtimeVO, element);
    }

    /// Order: the element goes back to the free list and leaves the list; then `OnEntityRemoved`. Nothing for an
    /// entity without an element.
    virtual void RemoveEntityUI(const RuntimeVO& runtimeVO) {
        const auto found = Find(runtimeVO);
        if (found == _entityList.end()) {
            return;
        }
        const Element element = found->second;
        DisableUIPrefab(element);
        // Disabling may run the element's own code; the pair is looked up again before it goes.
        if (const auto again = Find(runtimeVO); again != _entityList.end()) {
            _entityList.erase(again);
        }
        OnEntityRemoved.Dispatch(runtimeVO);
    }

    [[nodiscard]] virtual Element GetEntityUIPrefab(const RuntimeVO& runtimeVO) const {
        const auto found = Find(runtimeVO);
        return found == _entityList.end() ? nullptr : found->second;
    }

    /// The entity of the first pair holding this element; nothing for a free or foreign element.
    [[nodiscard]] virtual RuntimeVO GetRuntimeVO(const Element& element) const {
        const auto found = std::find_if(_entityList.begin(), _entityList.end(),
                                        [&element](const auto& pair) { return pair.second == element; });
        return found == _entityList.end() || !element ? nullptr : found->first;
    }

    /// The element's anchored position (anchors at the lower left) := the canvas camera's screen point of the
    /// entity view's centre, in canvas units. An entity without a view, or a canvas without a camera, is not placed.
    virtual void SetUIPosition(const RuntimeVO& runtimeVO) {
        const Element element = GetEntityUIPrefab(runtimeVO);
        const std::shared_ptr<engine::Camera> camera = _canvasCamera.lock();
        const std::shared_ptr<IEntityView> view = runtimeVO ? runtimeVO->BaseView() : nullptr;
        if (element && camera && view) {
            PlaceAtWorldPoint(element->gameObject(), *camera, view->GetCenterPosition());
        }
    }

    virtual void SetUILevel(const RuntimeVO& runtimeVO) {
        if (const Element element = GetEntityUIPrefab(runtimeVO)) {
            element->SetLevel(runtimeVO->EntityLevel());
        }
    }

    /// A free element, its `Clear` run and its object active; a new copy of the template when none is free.
    /// Nothing when the template did not load.
    [[nodiscard]] virtual Element GetAvailableUIPrefab() {
        if (_poolUiPrefabList.empty()) {
            if (const Element made = MakeElement()) {
                _poolUiPrefabList.push_back(made);
            }
        }
        if (_poolUiPrefabList.empty()) {
            return nullptr;
        }
        const Element element = _poolUiPrefabList.front();
        element->Clear();
        element->gameObject().SetActive(true);
        _poolUiPrefabList.erase(_poolUiPrefabList.begin());
        return element;
    }

    /// Order: into the free list, its `DisablePrefab`, its object deactivated.
    virtual void DisableUIPrefab(const Element& element) {
        _poolUiPrefabList.push_back(element);
        element->DisablePrefab();
        element->gameObject().SetActive(false);
    }

    /// Every attached element goes into the free list and is deactivated, without its `DisablePrefab` and without
    /// `OnEntityRemoved`.
    virtual void DisableAllUIPrefabs() {
        for (const auto& [runtimeVO, element] : std::exchange(_entityList, {})) {
            _poolUiPrefabList.push_back(element);
            element->gameObject().SetActive(false);
        }
    }

    /// Every attached element under its entity's node, for scripted runs.
    [[nodiscard]] std::vector<NodePanel> GetPanelsByNode() const override {
        std::vector<NodePanel> panels;
        panels.reserve(_entityList.size());
        for (const auto& [runtimeVO, element] : _entityList) {
            panels.push_back({runtimeVO->NodeId(), &element->gameObject()});
        }
        return panels;
    }

    // --- Reading ---
    /// The attached entities and their elements, in the order attached.
    [[nodiscard]] const std::vector<std::pair<RuntimeVO, Element>>& AttachedElements() const { return _entityList; }
    [[nodiscard]] const std::vector<Element>& FreeElements() const { return _poolUiPrefabList; }

    /// Reads "_uiPrefab" (a resource path) and "_canvasCamera" (a path to a camera's object).
    void ReadFields(const engine::TemplateFields& fields) {
        MVCView::ReadFields(fields);
        _uiPrefab = fields.ReadString("_uiPrefab", _uiPrefab);
        fields.ReadComponentReference<engine::Camera>("_canvasCamera",
                                                      [this](const auto& camera) { _canvasCamera = camera; });
    }

protected:
    static constexpr const char* kSender = "EntityInfoCanvasView";

    /// A copy of the template under the canvas, inactive; nothing, after one error line, when the template is
    /// unusable.
    [[nodiscard]] std::shared_ptr<engine::GameObject> MakeCopy(const std::shared_ptr<const engine::Template>& source) {
        if (!source) {
            return nullptr;
        }
        std::shared_ptr<engine::GameObject> copy = source->Instantiate(&GetGameObject());
        if (copy) {
            copy->SetActive(false);
        }
        return copy;
    }

    /// Loads a template of the canvas's content by its resource path; nothing after one error line.
    [[nodiscard]] std::shared_ptr<const engine::Template> LoadTemplate(const std::string& path) const {
        std::shared_ptr<const engine::Template> loaded = path.empty() ? nullptr : engine::Template::Load(path);
        if (!loaded) {
            engine::Log::Error(kSender, GetGameObject().GetName() + " cannot load its template \"" + path +
                                            "\"; it shows no elements");
        }
        return loaded;
    }

    /// The element's rect at the camera's screen point of the world point.
    void PlaceAtWorldPoint(engine::GameObject& object, const engine::Camera& camera, engine::Vector3 world) const {
        const auto rect = object.GetComponent<engine::RectTransform>();
        if (!rect) {
            return;
        }
        const engine::Vector3 screen = camera.WorldToScreenPoint(world);
        const auto canvas = GetGameObject().template GetComponent<engine::Canvas>();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        rect->SetAnchoredPosition({screen.x / scale, screen.y / scale});
    }

    std::weak_ptr<engine::Camera> _canvasCamera;

private:
    using Pairs = std::vector<std::pair<RuntimeVO, Element>>;

    [[nodiscard]] typename Pairs::const_iterator Find(const RuntimeVO& runtimeVO) const {
        return std::find_if(_entityList.begin(), _entityList.end(),
                            [&runtimeVO](const auto& pair) { return pair.first == runtimeVO; });
    }

    /// The element template, checked on a first copy, which becomes the first free element.
    [[nodiscard]] std::shared_ptr<const engine::Template> LoadElementTemplate() {
        std::shared_ptr<const engine::Template> loaded = LoadTemplate(_uiPrefab);
        if (!loaded) {
            return nullptr;
        }
        const std::shared_ptr<engine::GameObject> copy = MakeCopy(loaded);
        const Element element = copy ? copy->template GetComponentInChildren<TUIPrefab>(true) : nullptr;
        if (!element || !element->LevelComponent()) {
            engine::Log::Error(kSender, GetGameObject().GetName() + ": the template \"" + _uiPrefab + "\" lacks its " +
                                            (element ? "level label" : engine::TypeNameOf<TUIPrefab>()) +
                                            "; it shows no elements");
            return nullptr;
        }
        _poolUiPrefabList.push_back(element);
        return loaded;
    }

    [[nodiscard]] Element MakeElement() {
        const std::shared_ptr<engine::GameObject> copy = MakeCopy(uiTemplate);
        return copy ? copy->template GetComponentInChildren<TUIPrefab>(true) : nullptr;
    }

    std::string _uiPrefab;
    std::vector<Element> _poolUiPrefabList;
    Pairs _entityList;
    std::shared_ptr<const engine::Template> uiTemplate;
};

}  // namespace quarry

/*
 * Turns screen signals into panel objects on the layers of the screen root. A display request is
 * checked and sent on as `RetrievePanel`; when the template comes back on `AfterRetrievedPanel`,
 * `CreatePanel` closes what the record asks, instantiates the panel and enters it in the shared
 * model. Closing goes through `RemovePanel`, which also takes the panel off the model's open list.
 * Going back rewinds the history and sends the earlier record through the same display path.
 */
#include "framework/screen/ScreenManagerMediator.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/IMessageReceiver.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ActiveDescendants.hpp"
#include "framework/mediation/MVCView.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ScreenManagerMediator";

}  // namespace

void ScreenManagerMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(Manager);
    injector.Get(ScreenModel);
    injector.Get(ScreenSignals);
}

void ScreenManagerMediator::OnRegister() {
    // Comes before the listeners: `HasLayer` refuses every number while `Layers` is empty.
    Manager->InitLayers();
    Listen(ScreenSignals->AfterRetrievedPanel, &ScreenManagerMediator::CreatePanel);
    Listen(ScreenSignals->DisplayPanel, &ScreenManagerMediator::OnDisplayPanel);
    Listen(ScreenSignals->ClearLayerPanel, &ScreenManagerMediator::RemoveLayer);
    Listen(ScreenSignals->GoBackScreen, &ScreenManagerMediator::OnGoBackScreen);
    closeSplashLayerLink =
        ScreenSignals->CloseSplashLayer.AddListener(this, &ScreenManagerMediator::OnCloseSplashLayer);
}

void ScreenManagerMediator::OnRemove() {
    Mediator::OnRemove();
    closeSplashLayerLink.Disconnect();
}

void ScreenManagerMediator::OnDisplayPanel(const std::shared_ptr<IPanelVO>& panelVO) {
    // A view type with no mapping ends up here too, since `ScreenModel::DisplayScreen` then passes
    // on a record with an empty key.
    if (!panelVO || !panelVO->Key()) {
        engine::Log::Error(kSender, "Panel is null");
        return;
    }
    if (!HasLayer(panelVO->LayerIndex())) {
        return;
    }
    ScreenSignals->RetrievePanel.Dispatch(panelVO, Manager->SyncLoad);
}

void ScreenManagerMediator::CreatePanel(const std::shared_ptr<IPanelVO>& panelVO,
                                        const std::shared_ptr<PanelTemplate>& panelTemplate) {
    const int layer = panelVO->LayerIndex();
    // Tested again because a waiting load ends in a later frame than the request, and the number
    // indexes `Layers` below.
    if (!HasLayer(layer)) {
        return;
    }
    // Of the three removals only this one also erases history records; panels closed by the other
    // two keep theirs, so going back can still reopen them.
    if (panelVO->RemoveSamePanels()) {
        RemoveSamePanels(panelVO->Key().value_or(""), layer);
    }
    if (panelVO->RemoveLayer()) {
        RemoveLayer(layer);
    }
    if (panelVO->RemoveAll()) {
        RemoveAllPanels();
    }
    engine::GameObject& layerObject = Manager->Layers[static_cast<std::size_t>(layer)]->GetGameObject();
    const std::shared_ptr<engine::GameObject> object = panelTemplate->Source().Instantiate(&layerObject);
    const auto panel = object->GetComponent<IPanel>();
    const auto view = std::dynamic_pointer_cast<MVCView>(panel);
    // Null both when the object has no panel component and when its panel is not an `MVCView`.
    if (!view) {
        engine::Log::Error(kSender, "This is not a view!");
        return;
    }
    // The record is set first, so that the message receivers and `Initialize` can already read it.
    panel->SetVo(panelVO);
    engine::SendMessageToComponents(*object, kCastParamsMessage);
    view->Initialize();
    object->SetParent(&layerObject, false);
    object->GetTransform().SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    if (!panelVO->IgnoreHistory()) {
        ScreenModel->History().push_back(panelVO);
    }
    auto& currentPanels = ScreenModel->CurrentPanels();
    if (std::find(currentPanels.begin(), currentPanels.end(), panel) == currentPanels.end()) {
        currentPanels.push_back(panel);
    }
}

void ScreenManagerMediator::RemoveLayer(int layer) {
    if (!HasLayer(layer)) {
        return;
    }
    // Looks at direct children only; a child without a panel component stays.
    for (engine::GameObject* child : Manager->Layers[static_cast<std::size_t>(layer)]->GetGameObject().GetChildren()) {
        if (const auto panel = child->GetComponent<IPanel>()) {
            RemovePanel(panel);
        }
    }
}

void ScreenManagerMediator::OnGoBackScreen() {
    auto& history = ScreenModel->History();
    if (history.size() <= 1) {
        return;
    }
    // Drops the current record, then takes out the previous one as well, because `CreatePanel`
    // appends it again unless it ignores history. With A, B, C the history shrinks to A, B is
    // displayed, and the result is A, B.
    history.pop_back();
    const std::shared_ptr<IPanelVO> previous = history.back();
    history.pop_back();
    ScreenSignals->DisplayPanel.Dispatch(previous);
}

void ScreenManagerMediator::OnCloseSplashLayer() {
    // The listener stays while there is no splash to close, so a later request can still succeed.
    if (Manager->CloseSplashScreen()) {
        closeSplashLayerLink.Disconnect();
    }
}

bool ScreenManagerMediator::HasLayer(int layer) const {
    // A negative number is no layer either: it is refused with the same line as one past the last layer.
    if (layer < 0 || static_cast<std::size_t>(layer) >= Manager->Layers.size()) {
        engine::Log::Error(kSender, "There is no layer " + std::to_string(layer));
        return false;
    }
    return true;
}

void ScreenManagerMediator::RemoveSamePanels(const std::string& key, int layer) {
    // Searches the active descendants at any depth, unlike `RemoveLayer`.
    const auto panels =
        ActiveDescendantComponents<IPanel>(Manager->Layers[static_cast<std::size_t>(layer)]->GetGameObject());
    for (const auto& panel : panels) {
        if (panel->vo() && panel->vo()->Key() == key) {
            RemoveLastHistoryRecordNamed(key);
            RemovePanel(panel);
        }
    }
}

void ScreenManagerMediator::RemoveAllPanels() {
    // A copy, because `RemovePanel` erases from the live list during the loop.
    const IScreenModel::PanelList snapshot = ScreenModel->CurrentPanels();
    for (const auto& panel : snapshot) {
        RemovePanel(panel);
    }
    // Drops entries `RemovePanel` skipped because their object was already marked for destruction.
    ScreenModel->CurrentPanels().clear();
}

void ScreenManagerMediator::RemovePanel(const std::shared_ptr<IPanel>& panel) {
    engine::GameObject& object = panel->gameObject();
    // Destruction waits for the end of the frame: a panel already closed in this frame is not closed again.
    if (object.IsMarkedForDestruction()) {
        return;
    }
    auto& currentPanels = ScreenModel->CurrentPanels();
    // Erased before the signal goes out, so listeners of `OnPanelClosed` find the model without
    // this panel.
    currentPanels.erase(std::remove(currentPanels.begin(), currentPanels.end(), panel), currentPanels.end());
    object.GetScene().Destroy(object);
    const auto& record = panel->vo();
    // A panel without a record is reported with an empty key and layer 0.
    ScreenSignals->OnPanelClosed.Dispatch(record ? record->Key().value_or("") : std::string(),
                                          record ? record->LayerIndex() : 0);
}

// Keeps a reopened panel from being recorded twice: with A, B and B opened again, the old B goes
// here and `CreatePanel` appends the new one. Searching from the end removes the latest match
// only.
void ScreenManagerMediator::RemoveLastHistoryRecordNamed(const std::string& key) {
    auto& history = ScreenModel->History();
    // Down to the second record only: the first record of the history is never examined.
    for (std::size_t i = history.size(); i-- > 1;) {
        if (history[i]->Name() == key) {
            history.erase(history.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace quarry

/*
 * Runs a station panel's own setup and return around the base's pairing of stations with panels.
 * Attaching does the base step first and then sets the panel up; detaching returns the panel first
 * and then does the base step. The other calls look the panel up by station and do nothing when
 * there is none.
 */
#include "world/panels/StationsInfoCanvasView.hpp"

#include "engine/scene/GameObject.hpp"
#include "world/panels/StationEntityInfoMediator.hpp"

namespace quarry {

void StationsInfoCanvasView::AddEntityUI(const std::shared_ptr<StationRuntimeVO>& station) {
    // A station that already has a panel is left alone, so its panel is not set up a second time.
    if (!station || GetEntityUIPrefab(station)) {
        return;
    }
    AssigneeEntityInfoCanvasView::AddEntityUI(station);
    const std::shared_ptr<StationEntityInfoUIView> panel = GetEntityUIPrefab(station);
    if (!panel) {
        return;
    }
    // Must come before the mediator lookup below, since registering the panel is what gives it its
    // mediator.
    panel->Initialize();
    panel->InitializeUI();
    if (const auto mediator = panel->GetGameObject().GetComponent<StationEntityInfoMediator>()) {
        mediator->InitUI(station);
    }
}

void StationsInfoCanvasView::RemoveEntityUI(const std::shared_ptr<StationRuntimeVO>& station) {
    // The panel is looked up while the pairing still stands, as the base step below ends it.
    if (const auto panel = GetEntityUIPrefab(station)) {
        panel->ReturnToPool();
    }
    AssigneeEntityInfoCanvasView::RemoveEntityUI(station);
}

void StationsInfoCanvasView::DisableAllUIPrefabs() {
    // Returning a panel removes its mediator; the walk goes over a copy of the list.
    const auto attached = AttachedElements();
    for (const auto& [station, panel] : attached) {
        panel->ReturnToPool();
    }
    AssigneeEntityInfoCanvasView::DisableAllUIPrefabs();
}

void StationsInfoCanvasView::MiningCompleted(const std::shared_ptr<MiningDataContainer>& miningDataContainer) {
    if (const auto station = KindOf(miningDataContainer)) {
        if (const auto panel = GetEntityUIPrefab(station)) {
            panel->EnableStationUI();
        }
    }
}

void StationsInfoCanvasView::UpdateEarningUI(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable,
                                             double earningValue) {
    // An earnable of another kind casts to null, so the lookup has to give nothing for a null
    // station.
    if (const auto panel = GetEntityUIPrefab(std::dynamic_pointer_cast<StationRuntimeVO>(earnable))) {
        panel->UpdateIncomeText(earningValue);
    }
}

}  // namespace quarry

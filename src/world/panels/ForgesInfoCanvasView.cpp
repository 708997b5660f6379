/*
 * Keeps a panel's registration and button wiring in step with its attachment: adding wires the
 * panel up after the base attaches it, and both ways of removing unwire it before the base step
 * runs.
 */
#include "world/panels/ForgesInfoCanvasView.hpp"

namespace quarry {

void ForgesInfoCanvasView::AddEntityUI(const std::shared_ptr<ForgeRuntimeVO>& forge) {
    // A forge that already has a panel keeps it, so the panel isn't registered and wired twice.
    if (!forge || GetEntityUIPrefab(forge)) {
        return;
    }
    EntityInfoCanvasView::AddEntityUI(forge);
    if (const std::shared_ptr<ForgeEntityInfoUIView> panel = GetEntityUIPrefab(forge)) {
        panel->Initialize();
        panel->InitializeUI();
    }
}

void ForgesInfoCanvasView::RemoveEntityUI(const std::shared_ptr<ForgeRuntimeVO>& forge) {
    if (const auto panel = GetEntityUIPrefab(forge)) {
        // Looked up and returned while still attached; the base call below ends the pairing.
        panel->ReturnToPool();
    }
    EntityInfoCanvasView::RemoveEntityUI(forge);
}

void ForgesInfoCanvasView::DisableAllUIPrefabs() {
    // Returning a panel removes its mediator; the walk goes over a copy of the list.
    const auto attached = AttachedElements();
    for (const auto& [forge, panel] : attached) {
        panel->ReturnToPool();
    }
    EntityInfoCanvasView::DisableAllUIPrefabs();
}

void ForgesInfoCanvasView::UpdateEarningUI(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable,
                                           double earningValue) {
    if (const auto panel = GetEntityUIPrefab(std::dynamic_pointer_cast<ForgeRuntimeVO>(earnable))) {
        panel->UpdateIncomeUI(earningValue);
    }
}

}  // namespace quarry

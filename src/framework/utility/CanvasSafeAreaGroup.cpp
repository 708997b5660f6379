/*
 * Polls the screen on each Update and compares it with the recorded values, then reports or refits
 * on a difference. Fitters enter and leave through Add and Remove; the group holds them as plain
 * pointers and does not own them. The first Add takes the starting values, so the first Update
 * compares against a real screen.
 */
#include "framework/utility/CanvasSafeAreaGroup.hpp"

#include <algorithm>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/utility/CanvasSafeArea.hpp"
#include "framework/utility/DisplaySafeArea.hpp"

namespace quarry {

namespace {

constexpr const char* kObjectName = "CanvasSafeAreas";

}  // namespace

std::shared_ptr<CanvasSafeAreaGroup> CanvasSafeAreaGroup::Of(engine::Scene& scene) {
    if (engine::GameObject* object = scene.FindRoot(kObjectName)) {
        // A root object with this name but without the component does not count, and a new one is
        // made.
        if (auto group = object->GetComponent<CanvasSafeAreaGroup>()) {
            return group;
        }
    }
    const std::shared_ptr<engine::GameObject> object = scene.CreateGameObject(kObjectName);
    object->SetSurvivesSceneChange(true);
    auto group = object->AddComponent<CanvasSafeAreaGroup>();
    // The screen is set before the group is handed out, since Add and Update use it without a null
    // check.
    group->screen = std::make_shared<DisplaySafeArea>(scene.GetEngine().GetDisplay());
    return group;
}

void CanvasSafeAreaGroup::Add(CanvasSafeArea& fitter) {
    if (std::find(helpers.begin(), helpers.end(), &fitter) == helpers.end()) {
        helpers.push_back(&fitter);
    }
    RecordScreenOnce();
}

void CanvasSafeAreaGroup::Remove(const CanvasSafeArea& fitter) {
    std::erase(helpers, &fitter);
}

void CanvasSafeAreaGroup::Update() {
    if (helpers.empty()) {
        return;
    }
    if (screen->IsMobile() && screen->Orientation() != lastOrientation) {
        lastOrientation = screen->Orientation();
        // Recording the size with the turn keeps the size check below from reporting it twice:
        // after 1080 by 1920 turns, 1920 by 1080 is already stored.
        RecordSize();
        changed.Invoke("CanvasSafeArea");
    }
    if (screen->SafeArea() != lastSafeArea) {
        // Stored before the loop, because ApplySafeArea reads it back through LastSafeArea.
        lastSafeArea = screen->SafeArea();
        // A copy: fitting may create or destroy fitters.
        const std::vector<CanvasSafeArea*> fitters = helpers;
        for (CanvasSafeArea* fitter : fitters) {
            fitter->ApplySafeArea();
        }
    }
    if (screen->Width() != lastWidth || screen->Height() != lastHeight) {
        RecordSize();
        changed.Invoke("CanvasSafeArea");
    }
}

void CanvasSafeAreaGroup::RecordScreenOnce() {
    if (screenChangeVarsInitialized) {
        return;
    }
    screenChangeVarsInitialized = true;
    lastOrientation = screen->Orientation();
    RecordSize();
    lastSafeArea = screen->SafeArea();
}

void CanvasSafeAreaGroup::RecordSize() {
    lastWidth = screen->Width();
    lastHeight = screen->Height();
}

}  // namespace quarry

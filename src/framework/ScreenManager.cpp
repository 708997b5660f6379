/*
 * Gathers the active screen layers below its game object, takes its settings from template fields
 * and removes the splash screen on request.
 */
#include "framework/ScreenManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/TemplateFields.hpp"
#include "framework/ActiveDescendants.hpp"

namespace quarry {

void ScreenManager::InitLayers() {
    Layers = ActiveDescendantComponents<ScreenLayer>(GetGameObject());
}

// True only when this call destroyed the splash screen; the reference is dropped afterwards, so a
// repeated call returns false.
bool ScreenManager::CloseSplashScreen() {
    if (!SplashScreen || SplashScreen->IsMarkedForDestruction()) {
        return false;
    }
    SplashScreen->GetScene().Destroy(*SplashScreen);
    SplashScreen.reset();
    return true;
}

void ScreenManager::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    SyncLoad = fields.ReadBool("SyncLoad", SyncLoad);
    fields.ReadReference("SplashScreen",
                         [this](engine::GameObject& splash) { SplashScreen = engine::SharedFrom(&splash); });
}

}  // namespace quarry

/*
 * Collects and numbers the layers under the screen root, and holds the splash object from the
 * reading of the fields until it is closed.
 */
#include "framework/screen/ScreenManager.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ActiveDescendants.hpp"

namespace quarry {

void ScreenManager::InitLayers() {
    Layers = ActiveDescendantComponents<ScreenLayer>(GetGameObject());
    for (std::size_t number = 0; number < Layers.size(); ++number) {
        Layers[number]->SetLayerNumber(number);
    }
}

bool ScreenManager::CloseSplashScreen() {
    // A splash already marked for destruction elsewhere is still referenced here, but counts as
    // none.
    if (!SplashScreen || SplashScreen->IsMarkedForDestruction()) {
        return false;
    }
    // The scene is reached through the object, so the reference is dropped only afterwards; a
    // second call then returns false.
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

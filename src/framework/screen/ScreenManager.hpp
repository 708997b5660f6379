#pragma once

#include <memory>
#include <vector>

#include "framework/mediation/MVCView.hpp"
#include "framework/screen/ScreenLayer.hpp"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The screen root: its layers hold the open panels; it registers by itself and its mediator drives it.
class ScreenManager final : public MVCView {
public:
    /// A layer's number is its position here.
    std::vector<std::shared_ptr<ScreenLayer>> Layers;
    /// Shown before any screen; set in the scene.
    std::shared_ptr<engine::GameObject> SplashScreen;
    /// Load templates blocking (true) or waiting (false); set in the scene.
    bool SyncLoad = false;

    /// Every layer among the active descendants, depth first in hierarchy order, each told its number.
    void InitLayers();
    /// Destroys the splash object: false when there is none.
    bool CloseSplashScreen();

    /// Reads "SyncLoad" and the reference "SplashScreen".
    void ReadFields(const engine::TemplateFields& fields);
};

}  // namespace quarry

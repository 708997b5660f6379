#pragma once

#include <memory>
#include <vector>

#include "engine/loop/CallbackList.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Rect.hpp"
#include "framework/utility/IScreenSafeArea.hpp"
#include "framework/utility/ScreenOrientation.hpp"

namespace engine {
class Scene;
}

namespace quarry {

class CanvasSafeArea;

/// What every safe-area fitter of a scene shares: the live fitters in creation order, the screen they follow and
/// the screen as last seen. It lives on a root object of its own, "CanvasSafeAreas", made by the first fitter and
/// kept across changes of scene.
/// Order, each frame while there are fitters: a turn of a mobile screen is recorded (size too) and reported; a
/// changed safe area is recorded and fitted again by every fitter; a changed size is recorded and reported.
class CanvasSafeAreaGroup final : public engine::Component {
public:
    /// The scene's group, made when it has none.
    [[nodiscard]] static std::shared_ptr<CanvasSafeAreaGroup> Of(engine::Scene& scene);

    /// The display of the scene's engine unless set.
    [[nodiscard]] const IScreenSafeArea& Screen() const { return *screen; }
    void SetScreen(std::shared_ptr<IScreenSafeArea> newScreen) { screen = std::move(newScreen); }
    /// Connect-only: told when the screen turns or changes size.
    [[nodiscard]] engine::CallbackList<CanvasSafeAreaGroup>& OnResolutionOrOrientationChanged() { return changed; }

    // --- Fitters ---
    /// A fitter is added once; the first one records the screen as it is.
    void Add(CanvasSafeArea& fitter);
    void Remove(const CanvasSafeArea& fitter);
    [[nodiscard]] const std::vector<CanvasSafeArea*>& Helpers() const { return helpers; }

    // --- The screen as last seen ---
    [[nodiscard]] ScreenOrientation LastOrientation() const { return lastOrientation; }
    [[nodiscard]] engine::Rect LastSafeArea() const { return lastSafeArea; }

protected:
    void Update() override;

private:
    void RecordScreenOnce();
    void RecordSize();

    std::shared_ptr<IScreenSafeArea> screen;
    engine::CallbackList<CanvasSafeAreaGroup> changed;
    std::vector<CanvasSafeArea*> helpers;
    bool screenChangeVarsInitialized = false;
    ScreenOrientation lastOrientation = ScreenOrientation::LandscapeLeft;
    int lastWidth = 0;
    int lastHeight = 0;
    engine::Rect lastSafeArea;
};

}  // namespace quarry

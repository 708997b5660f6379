#pragma once

#include <memory>
#include <utility>

#include "framework/mediation/MVCView.hpp"
#include "framework/mediation/ScreenTransitionType.hpp"
#include "framework/screen/IPanel.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class TemplateFields;
class Tween;
}  // namespace engine

namespace quarry {

/// A view that opens with a transition when it is created: a dissolve fades its canvas group in from 0, a scale
/// grows its scale object (else its first child, else itself) from 0.7. Both take `_openAnimationDuration`
/// seconds, in real time unless `UseIndependentTime` is off. Destroying the view ends its transition.
class MVCAnimatedView : public MVCView, public IPanel {
public:
    static constexpr float kScaleStart = 0.7f;

    [[nodiscard]] const std::shared_ptr<IPanelVO>& vo() const override { return panelVO; }
    void SetVo(std::shared_ptr<IPanelVO> newPanelVO) override { panelVO = std::move(newPanelVO); }
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }

    /// Runs the transition: `None` does nothing, `Scale` the scale, anything else the dissolve.
    void Open();

    /// Fields "TransitionType" (its number), "UseIndependentTime", "_openAnimationDuration" and the reference
    /// "_scaleObject", besides a view's own.
    void ReadFields(const engine::TemplateFields& fields);

    ScreenTransitionType TransitionType = ScreenTransitionType::Disolve;
    bool UseIndependentTime = true;

protected:
    /// Fetches the canvas group, registers as a view does, then opens.
    void Awake() override;
    void OnDestroy() override;

    float _openAnimationDuration = 0.5f;
    std::shared_ptr<engine::GameObject> _scaleObject;

private:
    void Dissolve();
    void ScaleOpen();

    std::shared_ptr<IPanelVO> panelVO;
    std::shared_ptr<engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace quarry

/*
 * Plays an opening transition as soon as the view awakes. Awake fetches the canvas group, lets the
 * base view register and then calls Open, which picks the dissolve or the scale. Either one sets
 * its start value at once and leaves the rest to a tween, which is kept so that OnDestroy can end
 * it.
 */
#include "framework/mediation/MVCAnimatedView.hpp"

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace quarry {

namespace {

engine::TimeMode TimeModeOf(bool useIndependentTime) {
    return useIndependentTime ? engine::TimeMode::Unscaled : engine::TimeMode::Scaled;
}

}  // namespace

void MVCAnimatedView::Open() {
    switch (TransitionType) {
        case ScreenTransitionType::None:
            return;
        case ScreenTransitionType::Scale:
            ScaleOpen();
            return;
        case ScreenTransitionType::Disolve:
            // Leaves the switch for the dissolve below, as does a number outside the enum, which
            // ReadFields casts unchecked.
            break;
    }
    Dissolve();
}

void MVCAnimatedView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    // The current value serves as the default, so a template without the field leaves the member
    // as it was.
    TransitionType =
        static_cast<ScreenTransitionType>(fields.ReadInt("TransitionType", static_cast<int>(TransitionType)));
    UseIndependentTime = fields.ReadBool("UseIndependentTime", UseIndependentTime);
    _openAnimationDuration = fields.ReadFloat("_openAnimationDuration", _openAnimationDuration);
    fields.ReadReference("_scaleObject",
                         [this](engine::GameObject& target) { _scaleObject = engine::SharedFrom(&target); });
}

void MVCAnimatedView::Awake() {
    _canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    MVCView::Awake();
    Open();
}

void MVCAnimatedView::OnDestroy() {
    if (_tween) {
        // Ended before the base teardown, so the tween no longer drives a view that is going away.
        _tween->Kill();
    }
    MVCView::OnDestroy();
}

void MVCAnimatedView::Dissolve() {
    if (!_canvasGroup) {
        engine::Log::Warning("MVCAnimatedView", GetGameObject().GetName() + " has no canvas group to fade in");
        return;
    }
    // The fade is given only its end value, so the start at 0 has to be set first.
    _canvasGroup->SetAlpha(0.0f);
    _tween = GetGameObject().GetScene().GetEngine().Tweens().Fade(*_canvasGroup, 1.0f, _openAnimationDuration);
    _tween->WithEase(engine::Ease::OutQuad).WithTimeMode(TimeModeOf(UseIndependentTime));
}

void MVCAnimatedView::ScaleOpen() {
    if (!_scaleObject) {
        const std::vector<engine::GameObject*> children = GetGameObject().GetChildren();
        // The pick is stored, so a later Open scales the same object even if the children have
        // changed.
        _scaleObject = engine::SharedFrom(children.empty() ? &GetGameObject() : children.front());
    }
    engine::Transform& target = _scaleObject->GetTransform();
    target.SetLocalScale(engine::Vector3{kScaleStart, kScaleStart, kScaleStart});
    _tween = GetGameObject().GetScene().GetEngine().Tweens().Scale(target, engine::Vector3{1.0f, 1.0f, 1.0f},
                                                                   _openAnimationDuration);
    // OutBack overshoots its end value: the scale rises from 0.7 to a little above 1 and then
    // settles at 1.
    _tween->WithEase(engine::Ease::OutBack).WithTimeMode(TimeModeOf(UseIndependentTime));
}

}  // namespace quarry

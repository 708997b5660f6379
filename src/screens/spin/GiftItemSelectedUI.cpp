/*
 * Animates the highlighted gift with three stored tweens. Rise resets the item, scales it up for
 * 0.3 seconds and, when that completes, starts a move of 1 second that ends in the caller's
 * callback; FadeOut later hides it and puts it back. RememberInitialPosition has to run before the
 * others, since they return the item to the position it stores.
 */
#include "screens/spin/GiftItemSelectedUI.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace quarry {
namespace {

void KillIfAny(const std::shared_ptr<engine::Tween>& tween) {
    // The handles are empty until the first animation of their kind.
    if (tween) {
        tween->Kill();
    }
}

}  // namespace

void GiftItemSelectedUI::RememberInitialPosition() {
    _initialLocalPosition = GetTransform().LocalPosition();
}

void GiftItemSelectedUI::ResetInstant() {
    // Killed before the position is restored, or a move still running would carry the item away
    // again.
    KillTweens();
    GetTransform().SetLocalPosition(_initialLocalPosition);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

void GiftItemSelectedUI::Rise(engine::Vector3 cursorWorld, std::function<void()> arrived) {
    ResetInstant();
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    engine::TweenRunner& tweens = GetGameObject().GetScene().GetEngine().Tweens();
    _scalingTween = tweens.Scale(GetTransform(), {kRaisedScale, kRaisedScale, kRaisedScale}, kScaleSeconds);
    _scalingTween->WithEase(engine::Ease::OutBack);
    // The item owns the tween and the tween owns this callback, so a shared pointer in it would
    // form a cycle. With the weak one, a completion after the item is gone does nothing.
    std::weak_ptr<GiftItemSelectedUI> weak = engine::SharedFrom<GiftItemSelectedUI>(this);
    _scalingTween->OnComplete([weak, cursorWorld, arrived = std::move(arrived)] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        engine::TweenRunner& runner = self->GetGameObject().GetScene().GetEngine().Tweens();
        // Stored on the item so that KillTweens can also reach this second stage.
        self->_movingTween = runner.Move(self->GetTransform(), cursorWorld, kMoveSeconds);
        self->_movingTween->WithEase(engine::Ease::OutExpo).OnComplete(arrived);
    });
}

void GiftItemSelectedUI::FadeOut() {
    KillIfAny(_canvasGroupAlphaTween);
    // With nothing to fade, the item goes back at once.
    if (!_canvasGroup) {
        GetTransform().SetLocalPosition(_initialLocalPosition);
        return;
    }
    _canvasGroupAlphaTween = GetGameObject().GetScene().GetEngine().Tweens().Fade(*_canvasGroup, 0.0f, kFadeSeconds);
    std::weak_ptr<GiftItemSelectedUI> weak = engine::SharedFrom<GiftItemSelectedUI>(this);
    _canvasGroupAlphaTween->OnComplete([weak] {
        if (const auto self = weak.lock()) {
            // Moved back only when the alpha has reached 0, so the jump is not seen.
            self->GetTransform().SetLocalPosition(self->_initialLocalPosition);
        }
    });
}

void GiftItemSelectedUI::KillTweens() {
    KillIfAny(_movingTween);
    KillIfAny(_scalingTween);
    KillIfAny(_canvasGroupAlphaTween);
}

void GiftItemSelectedUI::OnDestroy() {
    KillTweens();
}

}  // namespace quarry

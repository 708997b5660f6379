#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.hpp"
#include "screens/spin/GiftItemUI.hpp"

namespace engine {
class Tween;
}  // namespace engine

namespace quarry {

/// The highlighted copy of a wheel slot, which rises to the cursor when the wheel lands on its gift.
class GiftItemSelectedUI final : public GiftItemUI {
public:
    static constexpr float kRaisedScale = 1.25f;
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.25f;

    /// Where `ResetInstant` puts the copy back.
    void RememberInitialPosition();
    /// Back at its initial local position, transparent, its tweens killed.
    void ResetInstant();
    /// Reset, made opaque, scaled up, then moved to `cursorWorld`; `arrived` runs when it is there.
    void Rise(engine::Vector3 cursorWorld, std::function<void()> arrived);
    /// Fades out, then goes back to its initial local position.
    void FadeOut();
    void KillTweens();

protected:
    void OnDestroy() override;

private:
    engine::Vector3 _initialLocalPosition;
    std::shared_ptr<engine::Tween> _movingTween;
    std::shared_ptr<engine::Tween> _scalingTween;
    std::shared_ptr<engine::Tween> _canvasGroupAlphaTween;
};

}  // namespace quarry

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class IWallClock;
class RectTransform;
class TemplateFields;
class Text;
class Tween;
}  // namespace engine

namespace quarry {

class GiftItemSelectedUI;
class GiftItemUI;
class SpinWheelConfigVO;

/// The spin wheel: eight gift slots, the free-spin button or the countdown to the next free spin, and the spin
/// that turns the wheel to the drawn gift and lifts its highlighted copy to the cursor.
/// Order of a spin: 4 s of turning; the darkening (0.3 s) and the copy's rise (0.3 s scale, 1 s move); the gift;
/// 1 s of real time; the copy's fade (0.25 s) with the darkening's (0.3 s), at whose end the wheel is idle again.
class SpinWheelScreensView final : public MVCScreenView<> {
public:
    static constexpr float kSpinSeconds = 4.0f;
    static constexpr float kDarkenSeconds = 0.3f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr int kDegreesPerSlot = 45;

    toolkit::Signal<> OnFreeSpinClicked;
    toolkit::Signal<> OnBackToGameClicked;
    /// (gift id, the copy's world position)
    toolkit::Signal<std::string, engine::Vector3> OnGiftSelected;

    /// Slot i shows gift i at 45 x i degrees; a list that does not fill the slots exactly is one error line, and
    /// slots without a gift are hidden. Times are seconds since year one, as the player model keeps them.
    void Init(const std::vector<std::shared_ptr<SpinWheelConfigVO>>& gifts, bool hasFreeSpin, std::int64_t nextSpinTime,
              std::shared_ptr<engine::IWallClock> wallClock);
    void SetSpinState(bool hasFreeSpin, std::int64_t nextSpinTime);
    /// Turns the wheel to the gift's slot; an id without a slot is one error line and no spin.
    void Spin(const std::string& giftId);
    void OnClick_FreeSpin();
    void OnClick_BackToGame();

    [[nodiscard]] bool IsSpinning() const { return _isSpinning; }
    [[nodiscard]] float TargetAngle() const { return _targetAngle; }
    [[nodiscard]] const std::string& SpinningGiftId() const { return _spinningGiftId; }
    [[nodiscard]] const std::vector<std::shared_ptr<GiftItemUI>>& GiftItems() const { return _giftItemUIList; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& CountdownText() const { return _txtSpinCount; }
    [[nodiscard]] engine::GameObject* CountdownHolder() const { return _spinCountParent; }
    [[nodiscard]] const std::shared_ptr<engine::Button>& FreeSpinButton() const { return _btnFreeSpin; }
    [[nodiscard]] const std::shared_ptr<engine::Button>& BackButton() const { return _btnBackToGame; }
    [[nodiscard]] engine::GameObject* NotReadyObject() const { return _notReadyButtonObject; }
    [[nodiscard]] engine::GameObject* SpinningObject() const { return _spinningButtonObject; }
    /// The world position of the spinning gift's copy, or of the cursor without one.
    [[nodiscard]] engine::Vector3 GiftPosition() const;

    /// Reads the paths "_txtSpinCount", "_spinCountParent", "_btnFreeSpin", "_notReadyButtonObject",
    /// "_spinningButtonObject", "_btnBackToGame", "_wheelRotateRectTransform", "_cursorRectTransform",
    /// "_holderRectTransform", "_imgTakeGiftDarken", "_spinAnimator", and "_giftItemUIList" and
    /// "_giftItemSelectedUIList" (each the parent of the slots, in order).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitSlots(const std::vector<std::shared_ptr<SpinWheelConfigVO>>& gifts);
    void RefreshCountdown();
    void RefreshButtons() const;
    void Land();
    void GiveAndHold();
    void FadeAway();
    void EndSpin();
    void Darken(float alpha, float seconds);
    void KillTweens();
    [[nodiscard]] std::shared_ptr<GiftItemSelectedUI> CopyOf(const std::string& giftId) const;
    [[nodiscard]] std::int64_t Now() const;
    void ReadSlots(const engine::TemplateFields& fields);
    void ReadButtons(const engine::TemplateFields& fields);

    std::shared_ptr<engine::Text> _txtSpinCount;
    // Observed: the scene parts live under the screen's own object.
    engine::GameObject* _spinCountParent = nullptr;
    engine::GameObject* _notReadyButtonObject = nullptr;
    engine::GameObject* _spinningButtonObject = nullptr;
    engine::GameObject* _giftItemParent = nullptr;
    engine::GameObject* _giftItemSelectedParent = nullptr;
    std::shared_ptr<engine::Button> _btnFreeSpin;
    std::shared_ptr<engine::Button> _btnBackToGame;
    std::shared_ptr<engine::RectTransform> _wheelRotateRectTransform;
    std::shared_ptr<engine::RectTransform> _cursorRectTransform;
    std::shared_ptr<engine::RectTransform> _holderRectTransform;
    std::shared_ptr<engine::Image> _imgTakeGiftDarken;
    std::shared_ptr<engine::Animator> _spinAnimator;
    std::vector<std::shared_ptr<GiftItemUI>> _giftItemUIList;
    std::vector<std::shared_ptr<GiftItemSelectedUI>> _giftItemSelectedUIList;

    std::shared_ptr<engine::Tween> _darkenTween;
    std::shared_ptr<engine::Tween> _autoNormalTween;
    std::shared_ptr<engine::Tween> _spinTween;
    std::shared_ptr<engine::IWallClock> _wallClock;
    bool _isSpinning = false;
    int _currentSpinAngle = 0;
    float _targetAngle = 0.0f;
    bool _hasFreeSpin = false;
    std::int64_t _nextSpinTime = 0;
    std::string _spinningGiftId;
};

}  // namespace quarry

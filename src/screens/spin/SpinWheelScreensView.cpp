/*
 * Runs the wheel as a chain of timed steps, each started by the end of the one before: Spin, Land,
 * GiveAndHold, FadeAway, EndSpin. _isSpinning spans the whole chain and, together with
 * _hasFreeSpin, decides which button shows. _spinningGiftId ties the steps to one gift, and its
 * highlighted copy is looked up by that id each time. Init must run after ReadFields, because it
 * collects the slots from the parents read there. Scene parts are checked for null before use, so
 * a template without some of them still gets through a spin.
 */
#include "screens/spin/SpinWheelScreensView.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/time/IWallClock.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "model/config/SpinWheelConfigVO.hpp"
#include "model/utils/DateTimeUtils.hpp"
#include "screens/spin/GiftItemSelectedUI.hpp"
#include "screens/spin/GiftItemUI.hpp"

namespace quarry {
namespace {

constexpr std::string_view kSender = "SpinWheelScreensView";
constexpr float kFullTurn = 360.0f;
/// Five full turns on top of the way to the slot.
constexpr float kExtraTurns = 1800.0f;

void Show(engine::GameObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

void KillIfAny(const std::shared_ptr<engine::Tween>& tween) {
    if (tween) {
        tween->Kill();
    }
}

// Builds the slot caption from the reward type: a value of 30 reads "+30m" as a time skip and
// "+30" as diamonds, while an agent of level 3 reads "LVL3". A type outside these three shows the
// bare number.
[[nodiscard]] std::string LabelOf(const SpinWheelConfigVO& gift) {
    const std::string value = std::to_string(gift.rewardValue);
    switch (gift.giftType) {
        case SpinWheelGiftType::TimeSkip:
            return "+" + value + "m";
        case SpinWheelGiftType::Diamond:
            return "+" + value;
        case SpinWheelGiftType::Agent:
            return "LVL" + value;
    }
    return value;
}

// Collects the T components of the direct children in child order, which becomes the slot order
// and so decides each slot's angle. Children without a T are skipped and take no index; a null
// parent gives an empty list.
template <typename T>
std::vector<std::shared_ptr<T>> SlotsUnder(engine::GameObject* parent) {
    std::vector<std::shared_ptr<T>> slots;
    if (parent) {
        for (engine::GameObject* child : parent->GetChildren()) {
            if (auto slot = child->GetComponent<T>()) {
                slots.push_back(std::move(slot));
            }
        }
    }
    return slots;
}

}  // namespace

void SpinWheelScreensView::Init(const std::vector<std::shared_ptr<SpinWheelConfigVO>>& gifts, bool hasFreeSpin,
                                std::int64_t nextSpinTime, std::shared_ptr<engine::IWallClock> wallClock) {
    _giftItemUIList = SlotsUnder<GiftItemUI>(_giftItemParent);
    _giftItemSelectedUIList = SlotsUnder<GiftItemSelectedUI>(_giftItemSelectedParent);
    _wallClock = std::move(wallClock);
    _currentSpinAngle = 0;
    _isSpinning = false;
    if (_wheelRotateRectTransform) {
        _wheelRotateRectTransform->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // The state has to be stored before the two refreshes below, which choose the countdown and
    // the button from it.
    SetSpinState(hasFreeSpin, nextSpinTime);
    Darken(0.0f, 0.0f);
    InitSlots(gifts);
    RefreshCountdown();
    RefreshButtons();
    for (const auto& copy : _giftItemSelectedUIList) {
        copy->ResetInstant();
    }
}

// Only stores the values; they become visible at the next refresh. The mediator calls it just
// before Spin, so the buttons already reflect the used-up free spin when the wheel is idle again.
void SpinWheelScreensView::SetSpinState(bool hasFreeSpin, std::int64_t nextSpinTime) {
    _hasFreeSpin = hasFreeSpin;
    _nextSpinTime = nextSpinTime;
}

void SpinWheelScreensView::InitSlots(const std::vector<std::shared_ptr<SpinWheelConfigVO>>& gifts) {
    // A mismatch is logged but not fatal: the loop below runs over the slots, so surplus gifts are
    // dropped and surplus slots hidden.
    if (gifts.size() != _giftItemUIList.size() || gifts.size() != _giftItemSelectedUIList.size()) {
        engine::Log::Error(kSender, std::to_string(gifts.size()) + " gifts for " +
                                        std::to_string(_giftItemUIList.size()) +
                                        " slots; the wheel shows the first gifts and hides slots without one");
    }
    for (std::size_t i = 0; i < _giftItemUIList.size(); ++i) {
        // A null entry in the list counts as no gift, so its slot is hidden and the later gifts
        // keep their own positions.
        const bool hasGift = i < gifts.size() && gifts[i];
        const std::shared_ptr<GiftItemSelectedUI> copy =
            i < _giftItemSelectedUIList.size() ? _giftItemSelectedUIList[i] : nullptr;
        _giftItemUIList[i]->GetGameObject().SetActive(hasGift);
        if (copy) {
            copy->GetGameObject().SetActive(hasGift);
        }
        if (!hasGift) {
            continue;
        }
        const SpinWheelConfigVO& gift = *gifts[i];
        // Slot 3 sits at 45 x 3 = 135 degrees; Spin later reads this angle back to work out where
        // to stop.
        const int angle = kDegreesPerSlot * static_cast<int>(i);
        _giftItemUIList[i]->Init(gift.configId, LabelOf(gift), gift.sprite, gift.giftType, angle);
        if (copy) {
            // The copy gets the same id as its slot, which is what lets CopyOf find it after
            // landing.
            copy->Init(gift.configId, LabelOf(gift), gift.sprite, gift.giftType, angle);
            copy->RememberInitialPosition();
        }
    }
}

void SpinWheelScreensView::Update() {
    RefreshCountdown();
    RefreshButtons();
}

// Shows the time left and, once it has run out, switches the view to the free-spin state by
// itself, without asking the player model. From then on the early return skips the clock until
// SetSpinState sets a new time.
void SpinWheelScreensView::RefreshCountdown() {
    Show(_spinCountParent, !_hasFreeSpin);
    if (_hasFreeSpin) {
        return;
    }
    const std::int64_t now = Now();
    if (now >= _nextSpinTime) {
        _hasFreeSpin = true;
        Show(_spinCountParent, false);
        return;
    }
    if (_txtSpinCount) {
        // With 90 seconds between now and the next spin, the formatter receives a duration of 90
        // seconds. The difference is positive here because the branch above has already returned
        // otherwise.
        _txtSpinCount->SetText("NEXT IN: " + DateTimeUtils::Format(std::chrono::seconds(_nextSpinTime - now)));
    }
}

// Exactly one of the three states applies: spinning wins over everything, then the free-spin
// button if a spin is ready, else the not-ready object.
void SpinWheelScreensView::RefreshButtons() const {
    Show(_spinningButtonObject, _isSpinning);
    if (_btnFreeSpin) {
        _btnFreeSpin->GetGameObject().SetActive(!_isSpinning && _hasFreeSpin);
    }
    Show(_notReadyButtonObject, !_isSpinning && !_hasFreeSpin);
}

void SpinWheelScreensView::Spin(const std::string& giftId) {
    const auto slot = std::find_if(_giftItemUIList.begin(), _giftItemUIList.end(), [&giftId](const auto& item) {
        // Hidden slots are passed over because InitSlots does not reset the id they may hold from
        // an earlier list. If two visible slots share an id, the first one is used.
        return item->GetGameObject().IsActiveSelf() && item->ConfigId() == giftId;
    });
    if (slot == _giftItemUIList.end() || !_wheelRotateRectTransform) {
        engine::Log::Error(kSender, "no wheel slot for gift \"" + giftId + "\"; the wheel does not turn");
        return;
    }
    // Set only after the slot and wheel checks: a refused spin must not lock the back button,
    // since no tween would run to release it.
    _isSpinning = true;
    _spinningGiftId = giftId;
    if (_spinAnimator) {
        _spinAnimator->SetTrigger("Animate");
    }
    if (_btnBackToGame) {
        _btnBackToGame->SetInteractable(false);
    }
    if (_cursorRectTransform && _holderRectTransform) {
        // Land leaves the cursor under the wheel, where it would be turned along with it, so it
        // goes back to the holder before the turn.
        _cursorRectTransform->GetGameObject().SetParent(&_holderRectTransform->GetGameObject());
    }
    RefreshButtons();
    Darken(0.0f, 0.0f);
    const float turned = _currentSpinAngle <= 0 ? static_cast<float>(std::abs(_currentSpinAngle))
                                                : kFullTurn - static_cast<float>(_currentSpinAngle);
    // With _currentSpinAngle at 0, as Init sets it, slot 3 gives 135 + 0 - 360 - 1800 = -2025
    // degrees. Adding six full turns (2160) brings that back to 135, so the extra turns do not
    // change where the wheel stops.
    _targetAngle = static_cast<float>((*slot)->Angle()) + turned - kFullTurn - kExtraTurns;
    KillIfAny(_spinTween);
    _spinTween = GetGameObject().GetScene().GetEngine().Tweens().LocalRotate(_wheelRotateRectTransform->GetTransform(),
                                                                             {0.0f, 0.0f, _targetAngle}, kSpinSeconds,
                                                                             engine::RotationMode::FullWay);
    // The view owns the tween and the tween owns this callback, so a strong pointer would keep the
    // view alive in a cycle. The weak one also turns a late completion into a no-op.
    std::weak_ptr<SpinWheelScreensView> weak = engine::SharedFrom<SpinWheelScreensView>(this);
    _spinTween->WithEase(engine::Ease::InOutCubic).OnComplete([weak] {
        if (const auto self = weak.lock()) {
            self->Land();
        }
    });
}

// Starts the darkening and the copy's rise side by side; the gift is given when the rise reports
// its end, not when the darkening does.
void SpinWheelScreensView::Land() {
    if (_cursorRectTransform && _wheelRotateRectTransform) {
        _cursorRectTransform->GetGameObject().SetParent(&_wheelRotateRectTransform->GetGameObject());
    }
    Darken(1.0f, kDarkenSeconds);
    const auto copy = CopyOf(_spinningGiftId);
    // Without a copy there is no rise whose end could continue the chain, so the gift is given
    // directly and the hold still follows.
    if (!copy) {
        engine::Log::Error(kSender, "no highlighted copy for gift \"" + _spinningGiftId + "\"; given at once");
        GiveAndHold();
        return;
    }
    const engine::Vector3 cursor =
        _cursorRectTransform ? _cursorRectTransform->GetTransform().Position() : copy->GetTransform().Position();
    std::weak_ptr<SpinWheelScreensView> weak = engine::SharedFrom<SpinWheelScreensView>(this);
    copy->Rise(cursor, [weak] {
        if (const auto self = weak.lock()) {
            self->GiveAndHold();
        }
    });
}

void SpinWheelScreensView::GiveAndHold() {
    // The id and position go out before the hold starts; the mediator then drops its pending gift,
    // so closing during the hold does not give it again.
    OnGiftSelected.Dispatch(_spinningGiftId, GiftPosition());
    std::weak_ptr<SpinWheelScreensView> weak = engine::SharedFrom<SpinWheelScreensView>(this);
    // Kept in a member so that KillTweens can stop the wait when the screen closes.
    _autoNormalTween = GetGameObject().GetScene().GetEngine().Tweens().DelayedCall(kHoldSeconds, [weak] {
        if (const auto self = weak.lock()) {
            self->FadeAway();
        }
    });
}

void SpinWheelScreensView::FadeAway() {
    if (const auto copy = CopyOf(_spinningGiftId)) {
        copy->FadeOut();
    }
    // Replaces the earlier darkening tween, so the completion handler below is attached to the new
    // fade.
    Darken(0.0f, kDarkenSeconds);
    // Darken leaves the tween null when there is no darkening image. Ending the spin here keeps
    // the wheel from staying in the spinning state with the back button disabled.
    if (!_darkenTween) {
        EndSpin();
        return;
    }
    std::weak_ptr<SpinWheelScreensView> weak = engine::SharedFrom<SpinWheelScreensView>(this);
    _darkenTween->OnComplete([weak] {
        if (const auto self = weak.lock()) {
            self->EndSpin();
        }
    });
}

// Undoes what Spin locked. Apart from Init, this is the only place that clears _isSpinning, so
// each path through the chain has to end here.
void SpinWheelScreensView::EndSpin() {
    _isSpinning = false;
    if (_cursorRectTransform && _holderRectTransform) {
        _cursorRectTransform->GetGameObject().SetParent(&_holderRectTransform->GetGameObject());
    }
    if (_btnBackToGame) {
        _btnBackToGame->SetInteractable(true);
    }
    RefreshButtons();
}

void SpinWheelScreensView::Darken(float alpha, float seconds) {
    // The old fade is stopped first, or it would go on writing its own alpha over the new one.
    KillIfAny(_darkenTween);
    _darkenTween = nullptr;
    if (!_imgTakeGiftDarken) {
        return;
    }
    // Zero seconds sets the alpha at once, keeps the image's other colour channels and leaves no
    // tween behind.
    if (seconds <= 0.0f) {
        engine::Color color = _imgTakeGiftDarken->GetColor();
        color.a = alpha;
        _imgTakeGiftDarken->SetColor(color);
        return;
    }
    _darkenTween = GetGameObject().GetScene().GetEngine().Tweens().Fade(*_imgTakeGiftDarken, alpha, seconds);
}

void SpinWheelScreensView::OnClick_FreeSpin() {
    OnFreeSpinClicked.Dispatch();
}

void SpinWheelScreensView::OnClick_BackToGame() {
    // Backs up the disabled button: OnClick_BackToGame is public and can be called without a
    // press.
    if (_isSpinning) {
        return;
    }
    KillTweens();
    OnBackToGameClicked.Dispatch();
}

void SpinWheelScreensView::KillTweens() {
    KillIfAny(_darkenTween);
    KillIfAny(_autoNormalTween);
    KillIfAny(_spinTween);
    for (const auto& copy : _giftItemSelectedUIList) {
        copy->KillTweens();
    }
}

void SpinWheelScreensView::OnDestroy() {
    // Runs before the base teardown, so the tweens are stopped while the slots and scene parts are
    // still held.
    KillTweens();
    MVCScreenView::OnDestroy();
}

// Besides landing, the mediator asks for this when the screen leaves mid-turn. The copy comes
// first, then the cursor, then the zero vector.
engine::Vector3 SpinWheelScreensView::GiftPosition() const {
    if (const auto copy = CopyOf(_spinningGiftId)) {
        return copy->GetTransform().Position();
    }
    return _cursorRectTransform ? _cursorRectTransform->GetTransform().Position() : engine::Vector3{};
}

// Unlike the search in Spin, this one does not check whether the item is visible; an unknown id
// gives null.
std::shared_ptr<GiftItemSelectedUI> SpinWheelScreensView::CopyOf(const std::string& giftId) const {
    const auto copy = std::find_if(_giftItemSelectedUIList.begin(), _giftItemSelectedUIList.end(),
                                   [&giftId](const auto& item) { return item->ConfigId() == giftId; });
    return copy == _giftItemSelectedUIList.end() ? nullptr : *copy;
}

std::int64_t SpinWheelScreensView::Now() const {
    // Same unit as _nextSpinTime, so the two can be subtracted. Without a clock the time is 0, and
    // a countdown to a positive time never runs out.
    return _wallClock ? _wallClock->Now().ToSecondsSinceYearOne() : 0;
}

void SpinWheelScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    ReadSlots(fields);
    ReadButtons(fields);
    fields.ReadComponentReference<engine::Text>("_txtSpinCount", [this](const auto& text) { _txtSpinCount = text; });
    fields.ReadReference("_spinCountParent", [this](engine::GameObject& object) { _spinCountParent = &object; });
    fields.ReadReference("_notReadyButtonObject",
                         [this](engine::GameObject& object) { _notReadyButtonObject = &object; });
    fields.ReadReference("_spinningButtonObject",
                         [this](engine::GameObject& object) { _spinningButtonObject = &object; });
    fields.ReadComponentReference<engine::RectTransform>(
        "_wheelRotateRectTransform", [this](const auto& rect) { _wheelRotateRectTransform = rect; });
    fields.ReadComponentReference<engine::RectTransform>("_cursorRectTransform",
                                                         [this](const auto& rect) { _cursorRectTransform = rect; });
    fields.ReadComponentReference<engine::RectTransform>("_holderRectTransform",
                                                         [this](const auto& rect) { _holderRectTransform = rect; });
    fields.ReadComponentReference<engine::Image>("_imgTakeGiftDarken",
                                                 [this](const auto& image) { _imgTakeGiftDarken = image; });
    fields.ReadComponentReference<engine::Animator>("_spinAnimator",
                                                    [this](const auto& animator) { _spinAnimator = animator; });
}

// Despite the field names, each reference is the parent object; Init gathers the slots from its
// children.
void SpinWheelScreensView::ReadSlots(const engine::TemplateFields& fields) {
    fields.ReadReference("_giftItemUIList", [this](engine::GameObject& object) { _giftItemParent = &object; });
    fields.ReadReference("_giftItemSelectedUIList",
                         [this](engine::GameObject& object) { _giftItemSelectedParent = &object; });
}

void SpinWheelScreensView::ReadButtons(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Button>("_btnFreeSpin", [this](const auto& button) {
        _btnFreeSpin = button;
        // The handler is connected as soon as the button is resolved, so clicks go through the
        // same public methods that other code can call.
        static_cast<void>(button->OnClick().Connect([this] { OnClick_FreeSpin(); }));
    });
    fields.ReadComponentReference<engine::Button>("_btnBackToGame", [this](const auto& button) {
        _btnBackToGame = button;
        static_cast<void>(button->OnClick().Connect([this] { OnClick_BackToGame(); }));
    });
}

}  // namespace quarry

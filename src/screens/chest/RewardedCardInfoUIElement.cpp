/*
 * Fills one reward item of the summary and starts its animation after a delay. The setters pass
 * image, names and colours on to the card face, while the amount goes to a text of its own.
 * ReadFields has to come first: until it has set the parts, the setters do nothing and Play has no
 * animator to trigger.
 */
#include "screens/chest/RewardedCardInfoUIElement.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "engine/ui/Text.hpp"
#include "screens/cards/CardInfoUIElement.hpp"

namespace quarry {

void RewardedCardInfoUIElement::Play(float delay) {
    _playDelay = delay;
    // At most one start is pending; without the kill, a second Play would trigger "run" twice.
    if (_delayedRun) {
        _delayedRun->Kill();
    }
    // The tween runner holds the callback, so a weak pointer keeps a waiting call from prolonging
    // the animator's life. If the animator is gone by then, the call does nothing.
    std::weak_ptr<engine::Animator> animator = _animator;
    _delayedRun = GetGameObject().GetScene().GetEngine().Tweens().DelayedCall(delay, [animator] {
        if (const auto alive = animator.lock()) {
            alive->SetTrigger("run");
        }
    });
}

void RewardedCardInfoUIElement::SetLevel(std::int32_t level) {
    if (_cardInfoUIElement) {
        _cardInfoUIElement->SetLevel(level);
    }
}

void RewardedCardInfoUIElement::SetTypeName(std::string typeName) {
    if (_cardInfoUIElement) {
        _cardInfoUIElement->SetTypeName(std::move(typeName));
    }
}

void RewardedCardInfoUIElement::SetCardImage(std::string cardImage) {
    if (_cardInfoUIElement) {
        _cardInfoUIElement->SetCardImage(std::move(cardImage));
    }
}

void RewardedCardInfoUIElement::SetColor(engine::Color backgroundColor, engine::Color strokeColor,
                                         engine::Color lightColor) {
    if (_cardInfoUIElement) {
        _cardInfoUIElement->SetColor(backgroundColor, strokeColor, lightColor);
    }
}

void RewardedCardInfoUIElement::SetAmount(std::string amount) {
    if (_textAmount) {
        _textAmount->SetText(std::move(amount));
    }
}

void RewardedCardInfoUIElement::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_textAmount", [this](const auto& text) { _textAmount = text; });
    fields.ReadComponentReference<CardInfoUIElement>("_cardInfoUIElement",
                                                     [this](const auto& face) { _cardInfoUIElement = face; });
    fields.ReadComponentReference<engine::Animator>("_animator",
                                                    [this](const auto& animator) { _animator = animator; });
}

// Cancels a start still waiting, so an item removed during its delay is not triggered afterwards.
void RewardedCardInfoUIElement::OnDestroy() {
    if (_delayedRun) {
        _delayedRun->Kill();
    }
}

}  // namespace quarry

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Animator;
class TemplateFields;
class Text;
class Tween;
}  // namespace engine

namespace quarry {

class CardInfoUIElement;

/// One item of the chest's closing summary: a card face, an amount and a state machine with the state "run".
class RewardedCardInfoUIElement final : public engine::Component {
public:
    /// After `delay` seconds of real time (whatever the game's time scale) fires the trigger "run".
    void Play(float delay);
    void SetLevel(std::int32_t level);
    void SetTypeName(std::string typeName);
    void SetCardImage(std::string cardImage);
    void SetColor(engine::Color backgroundColor, engine::Color strokeColor, engine::Color lightColor);
    void SetAmount(std::string amount);

    /// The delay of the last `Play`; negative before any.
    [[nodiscard]] float PlayDelay() const { return _playDelay; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& AmountText() const { return _textAmount; }
    [[nodiscard]] const std::shared_ptr<CardInfoUIElement>& CardFace() const { return _cardInfoUIElement; }
    [[nodiscard]] const std::shared_ptr<engine::Animator>& GetAnimator() const { return _animator; }

    /// Reads "_textAmount", "_cardInfoUIElement" and "_animator" (paths).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Text> _textAmount;
    std::shared_ptr<CardInfoUIElement> _cardInfoUIElement;
    std::shared_ptr<engine::Animator> _animator;
    std::shared_ptr<engine::Tween> _delayedRun;
    float _playDelay = -1.0f;
};

}  // namespace quarry

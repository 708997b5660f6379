#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class TemplateFields;
class Text;
}  // namespace engine

namespace quarry {

/// A card face: a card slot of the manager-card screen, the card on the chest's holder, a summary item's card.
/// Missing parts are skipped.
class CardInfoUIElement final : public engine::Component {
public:
    /// Shows the level panel and writes the level in decimal.
    void SetLevel(std::int32_t level);
    void SetTypeName(std::string typeName);
    void SetCardImage(std::string sprite);
    /// Cover and cover background take the background colour, stroke and cover stroke the stroke colour, light
    /// and cover light the light colour.
    void SetColor(engine::Color background, engine::Color stroke, engine::Color light);
    void DisableLevel();
    void DisableTypeName();
    /// Shows the card panel and hides the locked panel and the locked cover.
    void EnableCardPanel();

    /// The slot's own button, when it has one.
    [[nodiscard]] const std::shared_ptr<engine::Button>& GetButton() const { return _button; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& TypeText() const { return _typeText; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& LevelText() const { return _levelText; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& CardImage() const { return _cardImage; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& CardCoverImage() const { return _cardCoverImage; }
    [[nodiscard]] engine::GameObject* CardPanel() const { return _cardPanel; }
    [[nodiscard]] engine::GameObject* LockedPanel() const { return _lockedPanel; }
    [[nodiscard]] engine::GameObject* LevelPanel() const { return _levelPanel; }

    /// Reads the panels "_cardPanel", "_lockedPanel", "_cardLockedCover", "_levelPanel", "_upgradePanel", the texts
    /// "_levelText", "_typeText", "_amountUpgradeText", the images "_cardImage", "_upgradeArrowImage",
    /// "_progressImage", "_cardCoverImage", "_cardStrokeImage", "_cardLightImage", "_cardStarImage",
    /// "_cardCoverBgImage", "_cardCoverStrokeImage", "_cardCoverLightImage" and "_button" (paths).
    void ReadFields(const engine::TemplateFields& fields);

private:
    void ReadPanel(const engine::TemplateFields& fields, std::string_view key, engine::GameObject*& panel);
    void ReadImage(const engine::TemplateFields& fields, std::string_view key, std::shared_ptr<engine::Image>& image);

    // Observed: the panels live under this element's own object.
    engine::GameObject* _cardPanel = nullptr;
    engine::GameObject* _lockedPanel = nullptr;
    engine::GameObject* _cardLockedCover = nullptr;
    engine::GameObject* _levelPanel = nullptr;
    engine::GameObject* _upgradePanel = nullptr;
    std::shared_ptr<engine::Text> _levelText;
    std::shared_ptr<engine::Text> _typeText;
    std::shared_ptr<engine::Text> _amountUpgradeText;
    std::shared_ptr<engine::Image> _cardImage;
    std::shared_ptr<engine::Image> _upgradeArrowImage;
    std::shared_ptr<engine::Image> _progressImage;
    std::shared_ptr<engine::Image> _cardCoverImage;
    std::shared_ptr<engine::Image> _cardStrokeImage;
    std::shared_ptr<engine::Image> _cardLightImage;
    std::shared_ptr<engine::Image> _cardStarImage;
    std::shared_ptr<engine::Image> _cardCoverBgImage;
    std::shared_ptr<engine::Image> _cardCoverStrokeImage;
    std::shared_ptr<engine::Image> _cardCoverLightImage;
    std::shared_ptr<engine::Button> _button;
};

}  // namespace quarry

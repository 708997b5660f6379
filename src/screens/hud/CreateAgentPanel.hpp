#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The menu bar's buy-miner panel: the price, the miner level, and bright or faded art as the player can buy.
class CreateAgentPanel final : public engine::Component {
public:
    /// The opacity of the texts while the player cannot buy.
    static constexpr float kPassiveAlpha = 0.3921f;

    toolkit::Signal<> BuyAgent;
    std::shared_ptr<engine::Button> BuyAgentButton;

    /// The button's press raises `BuyAgent`.
    void InitUI();
    /// "<sprite=02> " and the price in the game's short form; the button takes presses exactly when the player can
    /// buy, and the art follows.
    void SetCostText(double cost, bool canBuy);
    /// Active sprites and opaque texts, or passive sprites and faded texts.
    void SetInteractableImages(bool interactable);
    /// "Level " and the number.
    void SetLevelText(std::int32_t level);

    [[nodiscard]] const std::shared_ptr<engine::Text>& CostText() const { return _costTest; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& LevelText() const { return _levelText; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& Background() const { return _imgBg; }

    /// Reads "BuyAgentButton", "_costTest", "_levelText", "_imgLvlBg", "_imgBg", "_imgCharacterIcon" (paths) and
    /// the sprite names "_activeImgLvlBg", "_activeImgBg", "_activeImgCharacterIcon", "_passiveImgLvlBg",
    /// "_passiveImgBg", "_passiveImgCharacterIcon".
    void ReadFields(const engine::TemplateFields& fields);

private:
    void OnBuyAgentButtonClicked();

    std::shared_ptr<engine::Text> _costTest;
    std::shared_ptr<engine::Text> _levelText;
    std::string _activeImgLvlBg;
    std::string _activeImgBg;
    std::string _activeImgCharacterIcon;
    std::string _passiveImgLvlBg;
    std::string _passiveImgBg;
    std::string _passiveImgCharacterIcon;
    std::shared_ptr<engine::Image> _imgLvlBg;
    std::shared_ptr<engine::Image> _imgBg;
    std::shared_ptr<engine::Image> _imgCharacterIcon;
    bool hasPressHandler = false;
};

}  // namespace quarry

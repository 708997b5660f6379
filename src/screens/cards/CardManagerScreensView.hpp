#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/screen/MVCScreenView.hpp"
#include "gameplay/cards/ChestOpeningBGColorVO.hpp"
#include "model/config/CardContainerType.hpp"
#include "screens/cards/ColorVO.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class Button;
class Image;
class TemplateFields;
class Text;
}  // namespace engine

namespace quarry {

class CardConfigVO;
class CardInfoUIElement;
class CardManagerPanelAnimator;
class ManagerUIItem;
class PlayerCardData;

/// The manager-card screen: the player's cards of a station's kind in a row of slots, the selected one raised
/// with its manager's figure, name and description, and Equip, Cancel and info buttons.
class CardManagerScreensView final : public MVCScreenView<std::shared_ptr<CardContainerType>> {
public:
    /// Card to the player's card data, in the order the cards were added.
    using CardDict = std::vector<std::pair<std::shared_ptr<CardConfigVO>, std::shared_ptr<PlayerCardData>>>;
    /// Card id to its manager figure, in the order added.
    using ManagerDict = std::vector<std::pair<std::string, std::shared_ptr<ManagerUIItem>>>;

    static constexpr float kSelectSeconds = 0.2f;
    static constexpr float kRaisedBy = 24.0f;

    toolkit::Signal<> OnPanelRetrieveAnimationCompleted;
    toolkit::Signal<ManagerDict> OnCancelButtonClicked;
    toolkit::Signal<std::shared_ptr<PlayerCardData>> OnEquipButtonClicked;
    toolkit::Signal<> OnInfoButtonClicked;
    toolkit::Signal<std::shared_ptr<CardInfoUIElement>, std::shared_ptr<CardConfigVO>> OnCardItemClicked;

    /// The buttons and the panel animator raise the view's events.
    void InitUI();
    /// Fills a slot per owned card, in order, and selects the card at `preselected` (the first when out of range).
    /// More cards than slots: one error line, the cards beyond the slots left out.
    void SetCardsUI(CardDict cards, ManagerDict managers, std::size_t preselected);
    void Select(const std::shared_ptr<CardInfoUIElement>& slot, const std::shared_ptr<CardConfigVO>& card,
                const std::shared_ptr<PlayerCardData>& cardData);
    void OnClick_Equip();
    void OnClick_Cancel();
    void OnClick_Info();
    /// Empties the figures' record and hands the figures out, each once.
    [[nodiscard]] ManagerDict TakeManagers();

    [[nodiscard]] const std::shared_ptr<CardContainerType>& Container() const { return screenParam; }
    [[nodiscard]] const std::vector<std::shared_ptr<CardInfoUIElement>>& CardSlots() const { return _cardList; }
    [[nodiscard]] const std::shared_ptr<CardInfoUIElement>& SelectedSlot() const { return _selectedCardInfoUIElement; }
    [[nodiscard]] const std::shared_ptr<PlayerCardData>& SelectedCard() const { return _selectedCardData; }
    [[nodiscard]] const CardDict& Cards() const { return _cardConfigDict; }
    [[nodiscard]] const ManagerDict& Managers() const { return _managerUIItemDict; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& NameText() const { return _characterNameText; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& DescriptionText() const { return _characterDescriptionText; }
    [[nodiscard]] const std::shared_ptr<engine::Button>& EquipButton() const { return _equipButton; }
    [[nodiscard]] const std::shared_ptr<engine::Button>& CancelButton() const { return _cancelButton; }
    [[nodiscard]] const std::shared_ptr<CardManagerPanelAnimator>& PanelAnimator() const {
        return _panelAnimationController;
    }

    /// Reads "_colorVOList" and "_cardColorVOList" ({"list": [...]}), "_cardList" (the parent of the slot
    /// holders, in order; each slot rises inside its holder) and the paths "_panelAnimationController",
    /// "_cancelButton", "_equipButton", "_infoButton",
    /// "_levelText", "_characterNameText", "_characterDescriptionText", "_earningTypeText",
    /// "_earningMultiplierText", "_backgroundLightImage", "_backgroundGlimmerImage", "_characterBackgroundLightImage".
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void Awake() override;

private:
    void FillSlot(const std::shared_ptr<CardInfoUIElement>& slot, const std::shared_ptr<CardConfigVO>& card);
    void ShowFigure(const std::string& configId);
    void PaintLights(CardType cardType) const;
    [[nodiscard]] ChestOpeningBGColorVO CardColorsOf(CardType cardType) const;
    void ReadColors(const engine::TemplateFields& fields);
    void ReadParts(const engine::TemplateFields& fields);

    std::shared_ptr<CardManagerPanelAnimator> _panelAnimationController;
    std::vector<ColorVO> _colorVOList;
    std::vector<ChestOpeningBGColorVO> _cardColorVOList;
    std::shared_ptr<engine::Button> _cancelButton;
    std::shared_ptr<engine::Button> _equipButton;
    std::shared_ptr<engine::Button> _infoButton;
    std::shared_ptr<engine::Text> _levelText;
    std::shared_ptr<engine::Text> _characterNameText;
    std::shared_ptr<engine::Text> _characterDescriptionText;
    std::shared_ptr<engine::Text> _earningTypeText;
    std::shared_ptr<engine::Text> _earningMultiplierText;
    std::shared_ptr<engine::Image> _backgroundLightImage;
    std::shared_ptr<engine::Image> _backgroundGlimmerImage;
    std::shared_ptr<engine::Image> _characterBackgroundLightImage;
    // Observed: the slot row lives under the screen's own object.
    engine::GameObject* _cardListParent = nullptr;
    std::vector<std::shared_ptr<CardInfoUIElement>> _cardList;

    CardDict _cardConfigDict;
    std::shared_ptr<CardInfoUIElement> _selectedCardInfoUIElement;
    std::shared_ptr<PlayerCardData> _selectedCardData;
    ManagerDict _managerUIItemDict;
};

}  // namespace quarry

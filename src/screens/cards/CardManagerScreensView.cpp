/*
 * Shows the owned cards in a fixed row of slots and keeps track of which one is selected.
 * ReadFields gathers colours and parts, Awake collects the slots, InitUI connects the buttons, and
 * SetCardsUI then fills the slots and selects one. Selecting moves the slot, writes name and
 * description, tints the background lights and puts the matching figure under the screen. Button
 * presses are only passed on as signals; the listener decides what they lead to. The figures stay
 * recorded here until TakeManagers hands them over.
 */
#include "screens/cards/CardManagerScreensView.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/enums/CardTypeName.hpp"
#include "model/records/PlayerCardData.hpp"
#include "screens/cards/CardInfoUIElement.hpp"
#include "screens/cards/CardManagerPanelAnimator.hpp"
#include "screens/cards/ManagerUIItem.hpp"
#include "screens/cards/UpperCaseText.hpp"

namespace quarry {
namespace {

constexpr std::string_view kSender = "CardManagerScreensView";

void Paint(const std::shared_ptr<engine::Image>& image, engine::Color color) {
    if (image) {
        image->SetColor(color);
    }
}

// Starts the move and returns without waiting for it. Targets are absolute anchor positions, not
// offsets: {0, 0} is the resting place and {0, kRaisedBy} the raised one. A slot without a
// RectTransform stays where it is.
void Slide(const std::shared_ptr<CardInfoUIElement>& slot, engine::Vector2 to) {
    if (const auto rect = slot->GetGameObject().GetComponent<engine::RectTransform>()) {
        static_cast<void>(slot->GetGameObject().GetScene().GetEngine().Tweens().AnchorMove(
            *rect, to, CardManagerScreensView::kSelectSeconds));
    }
}

}  // namespace

// Call once per view: each call adds another set of handlers, so a second one would raise every
// event twice per press.
void CardManagerScreensView::InitUI() {
    if (_cancelButton) {
        static_cast<void>(_cancelButton->OnClick().Connect([this] { OnClick_Cancel(); }));
    }
    if (_equipButton) {
        static_cast<void>(_equipButton->OnClick().Connect([this] { OnClick_Equip(); }));
    }
    if (_infoButton) {
        static_cast<void>(_infoButton->OnClick().Connect([this] { OnClick_Info(); }));
    }
    if (_panelAnimationController) {
        static_cast<void>(_panelAnimationController->OnPanelRetrieveAnimationCompleted.AddListener(
            [this] { OnPanelRetrieveAnimationCompleted.Dispatch(); }));
    }
}

void CardManagerScreensView::SetCardsUI(CardDict cards, ManagerDict managers, std::size_t preselected) {
    // Both lists are stored before any slot is filled, because Select looks up the figure in
    // `_managerUIItemDict`.
    _cardConfigDict = std::move(cards);
    _managerUIItemDict = std::move(managers);
    if (_cardConfigDict.size() > _cardList.size()) {
        engine::Log::Error(kSender, std::to_string(_cardConfigDict.size()) + " owned cards for " +
                                        std::to_string(_cardList.size()) + " slots; the rest are left out");
    }
    const std::size_t shown = std::min(_cardConfigDict.size(), _cardList.size());
    // The range check is against the slots in use, not the number of cards. With 4 cards, 3 slots
    // and `preselected` 3, `shown` is 3 and the selection falls back to slot 0. With no cards the
    // loop does not run and nothing is selected.
    const std::size_t selected = preselected < shown ? preselected : 0;
    for (std::size_t k = 0; k < shown; ++k) {
        const auto& [card, cardData] = _cardConfigDict[k];
        FillSlot(_cardList[k], card);
        if (k == selected) {
            Select(_cardList[k], card, cardData);
        }
    }
}

void CardManagerScreensView::FillSlot(const std::shared_ptr<CardInfoUIElement>& slot,
                                      const std::shared_ptr<CardConfigVO>& card) {
    slot->EnableCardPanel();
    slot->DisableLevel();
    slot->DisableTypeName();
    slot->SetCardImage(card->sprite);
    const ChestOpeningBGColorVO colors = CardColorsOf(card->type);
    slot->SetColor(colors.background, colors.stroke, colors.light);
    if (const auto& button = slot->GetButton()) {
        // The slot owns its button and the button keeps this handler, so a strong pointer here
        // would form a cycle and keep the slot alive for good. The card is captured strongly and
        // stays valid for as long as the handler exists.
        std::weak_ptr<CardInfoUIElement> weakSlot = slot;
        static_cast<void>(button->OnClick().Connect([this, weakSlot, card] {
            if (const auto pressed = weakSlot.lock()) {
                OnCardItemClicked.Dispatch(pressed, card);
            }
        }));
    }
}

// The previous slot is lowered before its pointer is overwritten; on the first call there is none,
// so the new slot is only raised. The card data stored here is what OnClick_Equip sends later, so
// slot, card and card data must belong to the same entry.
void CardManagerScreensView::Select(const std::shared_ptr<CardInfoUIElement>& slot,
                                    const std::shared_ptr<CardConfigVO>& card,
                                    const std::shared_ptr<PlayerCardData>& cardData) {
    if (_selectedCardInfoUIElement) {
        Slide(_selectedCardInfoUIElement, {0.0f, 0.0f});
        if (_selectedCardInfoUIElement == slot) {
            return;
        }
    }
    _selectedCardInfoUIElement = slot;
    _selectedCardData = cardData;
    Slide(slot, {0.0f, kRaisedBy});
    if (_characterNameText) {
        _characterNameText->SetText(UpperCaseText(card->cardName));
    }
    if (_characterDescriptionText) {
        _characterDescriptionText->SetText(UpperCaseText(card->cardDescription));
    }
    PaintLights(card->type);
    ShowFigure(card->configId);
}

// Finds the figure by config id, since cards without a figure have no entry. When none is found,
// the rest of the selection still stands and only the figure is absent.
void CardManagerScreensView::ShowFigure(const std::string& configId) {
    const auto figure = std::find_if(_managerUIItemDict.begin(), _managerUIItemDict.end(),
                                     [&configId](const auto& entry) { return entry.first == configId; });
    if (figure == _managerUIItemDict.end() || !figure->second) {
        return;
    }
    engine::GameObject& object = figure->second->GetGameObject();
    // Reparenting comes before the transform is set, so the values below are relative to the
    // screen and replace whatever the pooled figure carried. As a child of the screen, the figure
    // is also destroyed with it unless it is released first.
    object.SetParent(&GetGameObject(), false);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

// The first entry for the rarity wins, and all three background images get the same colour. A
// rarity without an entry is logged and painted white, so the lights never keep the colour of an
// earlier selection.
void CardManagerScreensView::PaintLights(CardType cardType) const {
    const auto found = std::find_if(_colorVOList.begin(), _colorVOList.end(),
                                    [cardType](const ColorVO& color) { return color.cardType == cardType; });
    engine::Color light = engine::Color::White();
    if (found == _colorVOList.end()) {
        engine::Log::Error(kSender, "no light colour for card type " + std::string(CardTypeName(cardType)) + "; white");
    } else {
        light = found->lightColor;
    }
    Paint(_backgroundGlimmerImage, light);
    Paint(_backgroundLightImage, light);
    Paint(_characterBackgroundLightImage, light);
}

// Returns by value so that a missing rarity can yield a default-constructed set of colours after
// the error is logged.
ChestOpeningBGColorVO CardManagerScreensView::CardColorsOf(CardType cardType) const {
    const auto found =
        std::find_if(_cardColorVOList.begin(), _cardColorVOList.end(),
                     [cardType](const ChestOpeningBGColorVO& colors) { return colors.cardType == cardType; });
    if (found == _cardColorVOList.end()) {
        engine::Log::Error(kSender, "no card colours for card type " + std::string(CardTypeName(cardType)) + "; white");
        return {};
    }
    return *found;
}

void CardManagerScreensView::OnClick_Equip() {
    // The data is null as long as nothing has been selected, so listeners must accept null.
    OnEquipButtonClicked.Dispatch(_selectedCardData);
}

void CardManagerScreensView::OnClick_Cancel() {
    // The record stays filled here; only TakeManagers empties it.
    OnCancelButtonClicked.Dispatch(_managerUIItemDict);
}

void CardManagerScreensView::OnClick_Info() {
    OnInfoButtonClicked.Dispatch();
}

CardManagerScreensView::ManagerDict CardManagerScreensView::TakeManagers() {
    ManagerDict taken = std::move(_managerUIItemDict);
    // Later callers rely on the record being empty: closing the screen and then destroying it
    // calls this twice, and the second call must yield no figures.
    _managerUIItemDict.clear();
    return taken;
}

// Needs `_cardListParent` to be set already; without it the slot list stays empty and SetCardsUI
// has nowhere to show cards. Children without a card element are skipped, so a slot's index can
// differ from its child's index.
void CardManagerScreensView::Awake() {
    MVCScreenView::Awake();
    _cardList.clear();
    if (_cardListParent) {
        for (engine::GameObject* child : _cardListParent->GetChildren()) {
            if (auto slot = child->GetComponentInChildren<CardInfoUIElement>(true)) {
                _cardList.push_back(std::move(slot));
            }
        }
    }
}

void CardManagerScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    ReadColors(fields);
    ReadParts(fields);
}

// Entries are appended to both lists, so reading twice would double them. A list that cannot be
// read is reported and left empty, which sends later lookups to their white fallback.
void CardManagerScreensView::ReadColors(const engine::TemplateFields& fields) {
    if (const nlohmann::json* lights = fields.ReadObject("_colorVOList");
        lights && lights->contains("list") && (*lights)["list"].is_array()) {
        for (const nlohmann::json& entry : (*lights)["list"]) {
            ColorVO color;
            color.cardType = static_cast<CardType>(entry.value("cardType", 0));
            // Only an array of exactly four numbers is taken: [1, 0.5, 0, 1] sets the colour,
            // while [1, 0.5, 0] leaves the default white. The entry is added either way, so
            // PaintLights finds it and logs no error.
            if (const auto found = entry.find("lightColor");
                found != entry.end() && found->is_array() && found->size() == 4) {
                color.lightColor = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                                    (*found)[3].get<float>()};
            }
            _colorVOList.push_back(color);
        }
    } else {
        fields.Report("_colorVOList", "has no \"list\" array; every light is white");
    }
    if (const nlohmann::json* cards = fields.ReadObject("_cardColorVOList");
        cards && cards->contains("list") && (*cards)["list"].is_array()) {
        for (const nlohmann::json& entry : (*cards)["list"]) {
            // The accepted layout of an entry is defined by the JSON conversion of
            // ChestOpeningBGColorVO, not here.
            _cardColorVOList.push_back(entry.get<ChestOpeningBGColorVO>());
        }
    } else {
        fields.Report("_cardColorVOList", "has no \"list\" array; every card is white");
    }
}

void CardManagerScreensView::ReadParts(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<CardManagerPanelAnimator>(
        "_panelAnimationController", [this](const auto& animator) { _panelAnimationController = animator; });
    fields.ReadComponentReference<engine::Button>("_cancelButton",
                                                  [this](const auto& button) { _cancelButton = button; });
    fields.ReadComponentReference<engine::Button>("_equipButton",
                                                  [this](const auto& button) { _equipButton = button; });
    fields.ReadComponentReference<engine::Button>("_infoButton", [this](const auto& button) { _infoButton = button; });
    // `text` is bound to a member of this view, so the callback writes straight into that field.
    // If it never runs the field stays null, which is why the parts are tested before use.
    const auto readText = [&fields](std::string_view key, std::shared_ptr<engine::Text>& text) {
        fields.ReadComponentReference<engine::Text>(key, [&text](const auto& found) { text = found; });
    };
    readText("_levelText", _levelText);
    readText("_characterNameText", _characterNameText);
    readText("_characterDescriptionText", _characterDescriptionText);
    readText("_earningTypeText", _earningTypeText);
    readText("_earningMultiplierText", _earningMultiplierText);
    const auto readImage = [&fields](std::string_view key, std::shared_ptr<engine::Image>& image) {
        fields.ReadComponentReference<engine::Image>(key, [&image](const auto& found) { image = found; });
    };
    readImage("_backgroundLightImage", _backgroundLightImage);
    readImage("_backgroundGlimmerImage", _backgroundGlimmerImage);
    readImage("_characterBackgroundLightImage", _characterBackgroundLightImage);
    // Only the parent is kept here; Awake collects the slots from its children.
    fields.ReadReference("_cardList", [this](engine::GameObject& object) { _cardListParent = &object; });
}

}  // namespace quarry

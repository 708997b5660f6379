/*
 * Runs the chest screen's visuals: one holder card reused for each reveal, then a summary list.
 * Template reading fills the colours, chest paths and scene parts, Awake turns the paths into
 * objects, and InitUI opens the chest that matches the screen parameter, so they have to run in
 * that order. A reveal paints the holder, plays its timeline and stores a continuation; the
 * timeline's end or a press takes that continuation once, and it starts whatever comes next. The
 * order of reveals therefore lies with the caller, while this view holds the playing flag, the
 * pending continuation and the cards revealed so far. ShowAllRewards reads those cards, so it
 * belongs after the last reveal.
 */
#include "screens/chest/ChestOpeningScreensView.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.hpp"
#include "engine/animation/Timeline.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/Template.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/config/LevelCompleteIncomeReward.hpp"
#include "model/enums/CardTypeName.hpp"
#include "model/utils/CurrencyUtils.hpp"
#include "screens/cards/CardInfoUIElement.hpp"
#include "screens/cards/UpperCaseText.hpp"
#include "screens/chest/CardHolderAnimationEvent.hpp"
#include "screens/chest/RewardedCardInfoUIElement.hpp"

namespace quarry {
namespace {

constexpr std::string_view kSender = "ChestOpeningScreensView";
// Seconds between the starts of neighbouring summary items.
constexpr float kSummaryStep = 0.1f;
constexpr std::size_t kSummaryColumns = 4;
// Distance from one item's position to the next, across and down, not the size of an item.
constexpr engine::Vector2 kSummaryItemPitch{118.0f, 180.0f};

}  // namespace

void ChestOpeningScreensView::InitUI() {
    // ShowCardReward adds to entries it finds here, so counts left from an earlier opening would
    // end up in the new summary.
    _cardRewards.clear();
    ShowHolderPanel(true);
    const auto chest = std::find_if(_chestDataList.begin(), _chestDataList.end(), [this](const ChestData& data) {
        return screenParam && data.chestType == screenParam->chestType;
    });
    // An entry whose object is null is treated like a missing one. In the log line, -1 stands for
    // no screen parameter.
    if (chest == _chestDataList.end() || !chest->gameObject) {
        engine::Log::Error(kSender, "no chest for chest type " +
                                        std::to_string(screenParam ? static_cast<int>(screenParam->chestType) : -1) +
                                        "; the reward is revealed without one");
        return;
    }
    chest->gameObject->SetActive(true);
    // Kept beyond this call because a skip fires "Chest_Click" on the same animator.
    _currentChestAnimator = chest->gameObject->GetComponent<engine::Animator>();
    if (_currentChestAnimator) {
        _currentChestAnimator->SetTrigger("Chest_Open");
    }
}

// Relies on InitUI having shown the holder panel; the elixir and card reveals show it themselves.
// The amount is kept because the summary prints this value, not one from the screen parameter.
void ChestOpeningScreensView::ShowIncomeReward(double reward, Continuation animCompleted) {
    _softCurrencyReward = reward;
    ShowCurrencyReward(reward, _coinSprite, "COIN", std::move(animCompleted));
}

void ChestOpeningScreensView::ShowElixirReward(double reward, Continuation animCompleted) {
    _elixirReward = reward;
    ShowHolderPanel(true);
    RewindTimeline();
    ShowCurrencyReward(reward, _elixirSprite, "ELIXIR", std::move(animCompleted));
}

// Shared by gold and elixir. StartReveal comes first so that the old timeline is stopped before
// the holder changes, and Play comes last so that the new one starts on finished contents. A
// currency has no card type, so it takes the first colour set.
void ChestOpeningScreensView::ShowCurrencyReward(double reward, const std::string& sprite, const std::string& name,
                                                 Continuation next) {
    StartReveal(std::move(next));
    PaintHolder(FirstColors());
    if (_cardInfoUIElement) {
        _cardInfoUIElement->DisableLevel();
        _cardInfoUIElement->SetCardImage(sprite);
        _cardInfoUIElement->SetTypeName(name);
    }
    SetHolderTexts(name, "SOURCE", CurrencyUtils::Format(reward));
    PlayTimeline();
}

// The card must not be null: its type, sprite and texts are read without a check. The count is
// recorded before the reveal starts, so skipping the animation loses nothing from the summary.
void ChestOpeningScreensView::ShowCardReward(const std::shared_ptr<CardConfigVO>& card, std::int32_t amount,
                                             Continuation animCompleted) {
    // Cards are matched by pointer, so two separate objects with equal contents get an entry each.
    const auto entry = std::find_if(_cardRewards.begin(), _cardRewards.end(),
                                    [&card](const auto& reward) { return reward.first == card; });
    if (entry == _cardRewards.end()) {
        _cardRewards.emplace_back(card, amount);
    } else {
        // Revealing a card with 3 and later with 2 leaves one entry of 5 at its first place, while
        // the holder shows "+3" and then "+2".
        entry->second += amount;
    }
    ShowHolderPanel(true);
    StartReveal(std::move(animCompleted));
    PaintHolder(ColorsOf(card->type));
    // Comes after the stop in StartReveal and before Play, so a reveal cut short by a press does
    // not leave the next one starting midway.
    RewindTimeline();
    const std::string rarity = UpperCaseText(CardTypeName(card->type));
    if (_cardInfoUIElement) {
        _cardInfoUIElement->DisableLevel();
        _cardInfoUIElement->SetCardImage(card->sprite);
        _cardInfoUIElement->SetTypeName(rarity);
    }
    SetHolderTexts(UpperCaseText(card->cardName), UpperCaseText(card->cardDescription), "+" + std::to_string(amount));
    PlayTimeline();
}

// The flag drops an end that comes when no reveal is running. After the last reveal is skipped,
// ShowAllRewards does not stop the timeline, so its end may still arrive.
void ChestOpeningScreensView::OnHolderCardAnimationCompletedListener() {
    if (_isHolderCardAnimationPlaying) {
        RunContinuation();
    }
}

// Called from Update, so one press skips at most one reveal. No position is tested here.
void ChestOpeningScreensView::SkipHolderCardAnimation() {
    if (!_isHolderCardAnimationPlaying || !GetGameObject().GetScene().GetEngine().GetInput().PrimaryButtonWentDown()) {
        return;
    }
    if (_currentChestAnimator) {
        _currentChestAnimator->SetTrigger("Chest_Click");
    }
    // Raised before the continuation runs, so IsRevealPlaying still tells of the reveal being
    // skipped.
    OnRewardSkipClicked.Dispatch();
    RunContinuation();
}

void ChestOpeningScreensView::RunContinuation() {
    // Cleared before the call below, because the continuation may start a reveal that sets the
    // flag again; clearing it afterwards would make that reveal deaf to its end and to presses.
    _isHolderCardAnimationPlaying = false;
    // The continuation starts the next reveal, which replaces the kept one.
    const Continuation next = std::move(OnHolderAnimationCompleted);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. This has
    // to precede next(), or it would wipe the continuation stored by the following reveal.
    OnHolderAnimationCompleted = nullptr;
    if (next) {
        next();
    }
}

void ChestOpeningScreensView::ShowAllRewards() {
    ShowHolderPanel(false);
    if (_rewardSummaryPanel) {
        _rewardSummaryPanel->SetActive(true);
    }
    bool hasCurrency = false;
    // Whether gold is listed depends on the screen parameter, but the amount comes from the last
    // ShowIncomeReward call and is 0 without one.
    if (HasIncome()) {
        if (const auto item = MakeSummaryItem()) {
            item->SetCardImage(_coinSprite);
            item->SetTypeName("COIN");
            item->SetAmount("+" + CurrencyUtils::Format(_softCurrencyReward));
            item->Play(0.0f);
        }
        // Set even if the item could not be made, so elixir keeps its 0.1 s delay after gold. With
        // no gold, elixir starts at 0 s.
        hasCurrency = true;
    }
    if (ElixirOfReward() != 0.0) {
        if (const auto item = MakeSummaryItem()) {
            item->SetCardImage(_elixirSprite);
            item->SetTypeName("ELIXIR");
            item->SetAmount("+" + CurrencyUtils::Format(ElixirOfReward()));
            item->Play(hasCurrency ? kSummaryStep : 0.0f);
        }
    }
    // Cards follow at 0.2 s, 0.3 s ... whatever gold and elixir showed.
    int step = 2;
    for (const auto& [card, count] : _cardRewards) {
        if (const auto item = MakeSummaryItem()) {
            const ChestOpeningBGColorVO colors = ColorsOf(card->type);
            item->SetColor(colors.background, colors.stroke, colors.light);
            item->SetAmount("x" + std::to_string(count));
            item->SetTypeName(UpperCaseText(CardTypeName(card->type)));
            item->SetCardImage(card->sprite);
            item->Play(kSummaryStep * static_cast<float>(step));
        }
        // Advances for a card without an item too, so the later delays do not shift: the third
        // card plays at 0.4 s either way.
        ++step;
    }
}

void ChestOpeningScreensView::OnClick_Claim() {
    ClaimButtonClicked.Dispatch();
}

// Read from the scene at each call, in child order; children without the component are passed
// over.
std::vector<std::shared_ptr<RewardedCardInfoUIElement>> ChestOpeningScreensView::SummaryItems() const {
    std::vector<std::shared_ptr<RewardedCardInfoUIElement>> items;
    if (_rewardParent) {
        for (engine::GameObject* child : _rewardParent->GetChildren()) {
            if (auto item = child->GetComponent<RewardedCardInfoUIElement>()) {
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

// A continuation still pending from an earlier reveal is replaced without being run.
void ChestOpeningScreensView::StartReveal(Continuation next) {
    _isHolderCardAnimationPlaying = true;
    OnHolderAnimationCompleted = std::move(next);
    if (_holderPlayableDirector) {
        _holderPlayableDirector->Stop();
    }
}

void ChestOpeningScreensView::ShowHolderPanel(bool visible) const {
    if (_holderPanel) {
        _holderPanel->SetActive(visible);
    }
}

void ChestOpeningScreensView::RewindTimeline() const {
    if (_holderPlayableDirector) {
        _holderPlayableDirector->SetTime(0.0f);
    }
}

// Without a timeline no end event comes from it, but a press still moves the reveal on.
void ChestOpeningScreensView::PlayTimeline() const {
    if (_holderPlayableDirector) {
        _holderPlayableDirector->Play();
    }
}

void ChestOpeningScreensView::PaintHolder(const ChestOpeningBGColorVO& colors) const {
    if (_cardInfoUIElement) {
        _cardInfoUIElement->SetColor(colors.background, colors.stroke, colors.light);
    }
}

void ChestOpeningScreensView::SetHolderTexts(std::string name, std::string title, std::string amount) const {
    if (_holderCardNameText) {
        _holderCardNameText->SetText(std::move(name));
    }
    if (_holderCardTitleText) {
        _holderCardTitleText->SetText(std::move(title));
    }
    if (_holderCardAmountText) {
        _holderCardAmountText->SetText(std::move(amount));
    }
}

// Returns null after logging when the template, the parent or the component is missing; callers
// then leave that item out and carry on.
std::shared_ptr<RewardedCardInfoUIElement> ChestOpeningScreensView::MakeSummaryItem() const {
    const auto found = engine::Template::Load(_rewardedCardInfoUIElementPrefab);
    if (!found || !_rewardParent) {
        engine::Log::Error(kSender, "cannot make a summary item from \"" + _rewardedCardInfoUIElementPrefab + "\"");
        return nullptr;
    }
    // Counted before Instantiate puts the new object under the same parent, so the first item gets
    // index 0. Any other child of the parent takes up a place as well.
    const std::size_t placed = _rewardParent->GetChildren().size();
    const auto made = found->Instantiate(_rewardParent);
    if (made) {
        LayOutSummaryItem(*made, placed);
    }
    auto item = made ? made->GetComponent<RewardedCardInfoUIElement>() : nullptr;
    if (!item) {
        engine::Log::Error(kSender, "\"" + _rewardedCardInfoUIElementPrefab + "\" has no RewardedCardInfoUIElement");
    }
    return item;
}

// The columns lie at x = -177, -59, 59 and 177, and the first two rows at y = 90 and -90. Index 5
// is column 1, row 1, so it goes to (-59, -90). Centring assumes a full row: two items alone sit
// at -177 and -59.
void ChestOpeningScreensView::LayOutSummaryItem(engine::GameObject& item, std::size_t index) {
    if (const auto rect = item.GetComponent<engine::RectTransform>()) {
        const auto column = static_cast<float>(index % kSummaryColumns);
        const auto row = static_cast<float>(index / kSummaryColumns);
        rect->SetAnchoredPosition({(column - (kSummaryColumns - 1) / 2.0f) * kSummaryItemPitch.x,
                                   kSummaryItemPitch.y / 2.0f - row * kSummaryItemPitch.y});
    }
}

// The first set listed for a type wins. A type without one gets a default-constructed set and an
// error line at each lookup.
ChestOpeningBGColorVO ChestOpeningScreensView::ColorsOf(CardType cardType) const {
    const auto found =
        std::find_if(_colorVOList.begin(), _colorVOList.end(),
                     [cardType](const ChestOpeningBGColorVO& colors) { return colors.cardType == cardType; });
    if (found == _colorVOList.end()) {
        engine::Log::Error(kSender, "no colours for card type " + std::string(CardTypeName(cardType)) + "; white");
        return {};
    }
    return *found;
}

ChestOpeningBGColorVO ChestOpeningScreensView::FirstColors() const {
    if (_colorVOList.empty()) {
        engine::Log::Error(kSender, "no colour sets; white");
        return {};
    }
    return _colorVOList.front();
}

// Tests the income's seconds, not the gold computed from them, so gold that comes to 0 is still
// listed when the seconds are not 0.
bool ChestOpeningScreensView::HasIncome() const {
    return screenParam && screenParam->incomeReward && screenParam->incomeReward->incomeSeconds != 0.0;
}

double ChestOpeningScreensView::ElixirOfReward() const {
    return screenParam ? static_cast<double>(screenParam->elixirReward) : 0.0;
}

void ChestOpeningScreensView::Awake() {
    MVCScreenView::Awake();
    // Keeps a repeated Awake from listing the chests twice.
    _chestDataList.clear();
    for (const ChestPath& chest : _chestPaths) {
        engine::GameObject* object = GetGameObject().FindChild(chest.path);
        if (!object) {
            engine::Log::Error(kSender, "no chest object at \"" + chest.path + "\"");
            // The chest is left out of the list, so InitUI reports its type as having no chest.
            continue;
        }
        _chestDataList.push_back({chest.chestType, object});
    }
}

void ChestOpeningScreensView::Update() {
    SkipHolderCardAnimation();
}

void ChestOpeningScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    ReadColors(fields);
    ReadChests(fields);
    ReadParts(fields);
}

void ChestOpeningScreensView::ReadColors(const engine::TemplateFields& fields) {
    const nlohmann::json* colors = fields.ReadObject("_colorVOList");
    // On a const json, operator[] requires the key to exist, so contains is asked first; it also
    // answers false for a value that is not an object.
    if (!colors || !colors->contains("list") || !(*colors)["list"].is_array()) {
        fields.Report("_colorVOList", "has no \"list\" array; every colour is white");
        return;
    }
    for (const nlohmann::json& entry : (*colors)["list"]) {
        // Order matters: the first entry also colours the gold and elixir reveals.
        _colorVOList.push_back(entry.get<ChestOpeningBGColorVO>());
    }
}

void ChestOpeningScreensView::ReadChests(const engine::TemplateFields& fields) {
    const nlohmann::json* chests = fields.ReadObject("_chestDataList");
    if (!chests || !chests->contains("list") || !(*chests)["list"].is_array()) {
        fields.Report("_chestDataList", "has no \"list\" array; no chest is shown");
        return;
    }
    for (const nlohmann::json& entry : (*chests)["list"]) {
        if (!entry.is_object() || !entry.contains("gameObject") || !entry["gameObject"].is_string()) {
            fields.Report("_chestDataList", "holds an entry without a \"gameObject\" path; left out");
            continue;
        }
        // A missing "chestType" counts as 0. The number is cast without a range check, and one
        // that equals no reward's type simply is not matched. Only the path is stored here; Awake
        // looks up the object.
        _chestPaths.push_back({static_cast<ChestType>(entry.value("chestType", 0)), entry["gameObject"]});
    }
}

void ChestOpeningScreensView::ReadParts(const engine::TemplateFields& fields) {
    _rewardedCardInfoUIElementPrefab = fields.ReadString("_rewardedCardInfoUIElementPrefab", "");
    _coinSprite = fields.ReadString("_coinSprite", "");
    _elixirSprite = fields.ReadString("_elixirSprite", "");
    fields.ReadReference("_rewardParent", [this](engine::GameObject& object) { _rewardParent = &object; });
    fields.ReadReference("_rewardSummaryPanel", [this](engine::GameObject& object) { _rewardSummaryPanel = &object; });
    fields.ReadReference("_holderPanel", [this](engine::GameObject& object) { _holderPanel = &object; });
    fields.ReadReference("_holderParent", [this](engine::GameObject& object) { _holderParent = &object; });
    fields.ReadComponentReference<engine::Timeline>("_holderPlayableDirector", [this](const auto& timeline) {
        _holderPlayableDirector = timeline;
        // The usual way a reveal ends, a press being the other. The handler captures this, so the
        // view has to be alive whenever the timeline raises its end.
        static_cast<void>(timeline->OnEnd().Connect([this] { OnHolderCardAnimationCompletedListener(); }));
    });
    fields.ReadComponentReference<engine::Text>("_holderCardNameText",
                                                [this](const auto& text) { _holderCardNameText = text; });
    fields.ReadComponentReference<engine::Text>("_holderCardTitleText",
                                                [this](const auto& text) { _holderCardTitleText = text; });
    fields.ReadComponentReference<engine::Text>("_holderCardAmountText",
                                                [this](const auto& text) { _holderCardAmountText = text; });
    fields.ReadComponentReference<CardInfoUIElement>("_cardInfoUIElement",
                                                     [this](const auto& face) { _cardInfoUIElement = face; });
    fields.ReadComponentReference<CardHolderAnimationEvent>("_holderAnimator",
                                                            [this](const auto& relay) { _holderAnimator = relay; });
    fields.ReadComponentReference<engine::Button>("_claimButton", [this](const auto& button) {
        _claimButton = button;
        static_cast<void>(button->OnClick().Connect([this] { OnClick_Claim(); }));
    });
}

}  // namespace quarry

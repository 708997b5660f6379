#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/screen/MVCScreenView.hpp"
#include "gameplay/cards/ChestOpeningBGColorVO.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "screens/chest/ChestData.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class TemplateFields;
class Text;
class Timeline;
}  // namespace engine

namespace quarry {

class CardConfigVO;
class CardHolderAnimationEvent;
class CardInfoUIElement;
class RewardedCardInfoUIElement;

/// The chest screen: the chest of the reward's type, the holder card that reveals gold, elixir and each card in
/// turn, and the summary of every part with the claim button.
class ChestOpeningScreensView final : public MVCScreenView<std::shared_ptr<MiningCompleteChestReward>> {
public:
    using Continuation = std::function<void()>;
    /// A card revealed and the count of it, in reveal order.
    using CardRewards = std::vector<std::pair<std::shared_ptr<CardConfigVO>, std::int32_t>>;

    toolkit::Signal<> ClaimButtonClicked;
    /// Raised on a skip tap; nothing listens to it.
    toolkit::Signal<> OnRewardSkipClicked;

    /// Empties the card rewards, shows the holder panel and the chest of the reward's type and opens it.
    /// A reward type without a chest: one error line, no chest.
    void InitUI();
    void ShowIncomeReward(double reward, Continuation animCompleted);
    void ShowElixirReward(double reward, Continuation animCompleted);
    /// A second reveal of the same card adds its count to the first entry.
    void ShowCardReward(const std::shared_ptr<CardConfigVO>& card, std::int32_t amount, Continuation animCompleted);
    /// The holder timeline's end: runs the current reveal's continuation once.
    void OnHolderCardAnimationCompletedListener();
    /// A press in this frame during a reveal fires "Chest_Click" and goes on to the next reveal at once.
    void SkipHolderCardAnimation();
    /// Hides the holder and lists every part in the summary, each item played after its delay.
    void ShowAllRewards();
    /// Presses the claim button's action.
    void OnClick_Claim();

    [[nodiscard]] const std::shared_ptr<MiningCompleteChestReward>& Reward() const { return screenParam; }
    [[nodiscard]] bool IsRevealPlaying() const { return _isHolderCardAnimationPlaying; }
    [[nodiscard]] const CardRewards& GetCardRewards() const { return _cardRewards; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& HolderNameText() const { return _holderCardNameText; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& HolderTitleText() const { return _holderCardTitleText; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& HolderAmountText() const { return _holderCardAmountText; }
    [[nodiscard]] const std::shared_ptr<CardInfoUIElement>& HolderCard() const { return _cardInfoUIElement; }
    [[nodiscard]] const std::shared_ptr<engine::Timeline>& HolderTimeline() const { return _holderPlayableDirector; }
    [[nodiscard]] const std::shared_ptr<engine::Animator>& CurrentChest() const { return _currentChestAnimator; }
    [[nodiscard]] engine::GameObject* SummaryPanel() const { return _rewardSummaryPanel; }
    [[nodiscard]] engine::GameObject* HolderPanel() const { return _holderPanel; }
    /// The summary items made, in order.
    [[nodiscard]] std::vector<std::shared_ptr<RewardedCardInfoUIElement>> SummaryItems() const;

    /// Reads "_colorVOList" and "_chestDataList" ({"list": [...]}; a chest's "gameObject" is a path from the
    /// screen), "_rewardedCardInfoUIElementPrefab" (a template path), "_coinSprite", "_elixirSprite", and the
    /// paths "_rewardParent", "_rewardSummaryPanel", "_holderPanel", "_holderPlayableDirector",
    /// "_holderCardNameText", "_holderCardTitleText", "_holderCardAmountText", "_cardInfoUIElement",
    /// "_holderAnimator", "_holderParent", "_claimButton".
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    struct ChestPath {
        ChestType chestType = ChestType::wooden;
        std::string path;
    };

    void ReadColors(const engine::TemplateFields& fields);
    void ReadChests(const engine::TemplateFields& fields);
    void ReadParts(const engine::TemplateFields& fields);
    void ShowCurrencyReward(double reward, const std::string& sprite, const std::string& name, Continuation next);
    void StartReveal(Continuation next);
    void ShowHolderPanel(bool visible) const;
    void RewindTimeline() const;
    void PlayTimeline() const;
    void PaintHolder(const ChestOpeningBGColorVO& colors) const;
    void SetHolderTexts(std::string name, std::string title, std::string amount) const;
    void RunContinuation();
    [[nodiscard]] std::shared_ptr<RewardedCardInfoUIElement> MakeSummaryItem() const;
    /// Four items to a row, centred.
    static void LayOutSummaryItem(engine::GameObject& item, std::size_t index);
    [[nodiscard]] ChestOpeningBGColorVO ColorsOf(CardType cardType) const;
    [[nodiscard]] ChestOpeningBGColorVO FirstColors() const;
    [[nodiscard]] bool HasIncome() const;
    [[nodiscard]] double ElixirOfReward() const;

    std::vector<ChestOpeningBGColorVO> _colorVOList;
    std::vector<ChestPath> _chestPaths;
    std::vector<ChestData> _chestDataList;
    std::string _rewardedCardInfoUIElementPrefab;
    std::string _coinSprite;
    std::string _elixirSprite;
    // Observed: every scene part lives under the screen's own object.
    engine::GameObject* _rewardParent = nullptr;
    engine::GameObject* _rewardSummaryPanel = nullptr;
    engine::GameObject* _holderPanel = nullptr;
    engine::GameObject* _holderParent = nullptr;
    std::shared_ptr<engine::Timeline> _holderPlayableDirector;
    std::shared_ptr<engine::Text> _holderCardNameText;
    std::shared_ptr<engine::Text> _holderCardTitleText;
    std::shared_ptr<engine::Text> _holderCardAmountText;
    std::shared_ptr<CardInfoUIElement> _cardInfoUIElement;
    std::shared_ptr<CardHolderAnimationEvent> _holderAnimator;
    std::shared_ptr<engine::Button> _claimButton;

    bool _isHolderCardAnimationPlaying = false;
    Continuation OnHolderAnimationCompleted;
    double _softCurrencyReward = 0.0;
    double _elixirReward = 0.0;
    CardRewards _cardRewards;
    std::shared_ptr<engine::Animator> _currentChestAnimator;
};

}  // namespace quarry

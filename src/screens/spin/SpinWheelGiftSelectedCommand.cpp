/*
 * Gives the player the gift on which the wheel has landed. The config id is looked up in the
 * spin-wheel list and the gift's type picks one of three ways: time skipped in the mines, diamonds
 * added, or an agent requested for a slot. The same rewardValue is read differently in each: as
 * minutes, as an amount, or as the agent to create. A gift that cannot be given is logged and
 * dropped.
 */
#include "screens/spin/SpinWheelGiftSelectedCommand.hpp"

#include "engine/log/Log.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "gameplay/agents/GetAvailableSlotFunction.hpp"
#include "model/config/AgentConfigVO.hpp"
#include "model/config/SpinWheelConfigVO.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lists/IMiningListModel.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/lookup/ISpinWheelListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

constexpr std::string_view kSender = "SpinWheelGiftSelectedCommand";
constexpr float kSecondsPerMinute = 60.0f;

}  // namespace

void SpinWheelGiftSelectedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_spinWheelListModel);
    injector.Get(_miningListModel);
    injector.Get(_agentListModel);
    injector.Get(_screenModel);
    injector.Get(_functionBinder);
    injector.Get(_uiSignals);
    injector.Get(_playerSignals);
    injector.Get(_agentSignals);
    injector.Get(_analyticsSignals);
    injector.Get(giftConfigId);
    injector.Get(startPosition);
}

void SpinWheelGiftSelectedCommand::Execute() {
    const auto gift = _spinWheelListModel->GetSpinWheelConfigVO(std::string_view(giftConfigId));
    if (!gift) {
        engine::Log::Error(kSender, "no spin-wheel gift \"" + giftConfigId + "\"; nothing is given");
        return;
    }
    // There is no default case, so a gift type added to the enum gives nothing until it gets its
    // own case here.
    switch (gift->giftType) {
        case SpinWheelGiftType::TimeSkip:
            GiveTimeSkip(*gift);
            break;
        case SpinWheelGiftType::Diamond:
            GiveDiamonds(*gift);
            break;
        case SpinWheelGiftType::Agent:
            GiveAgent(*gift);
            break;
    }
}

void SpinWheelGiftSelectedCommand::GiveTimeSkip(const SpinWheelConfigVO& gift) const {
    // A reward of 30 becomes 1800 seconds, and each mine that qualifies gets the full time, not a
    // share of it.
    const float seconds = static_cast<float>(gift.rewardValue) * kSecondsPerMinute;
    for (const auto& mining : _miningListModel->GetMiningDataList()) {
        // Entries without runtime data are passed over, and so are completed mines, which have
        // nothing left to skip.
        if (mining && mining->assigneeRuntimeVO && !mining->assigneeRuntimeVO->HasMiningCompleted()) {
            mining->ApplyTimeSkip(seconds);
        }
    }
}

void SpinWheelGiftSelectedCommand::GiveDiamonds(const SpinWheelConfigVO& gift) const {
    const auto topBar = _screenModel->GetScreen<TopBarScreensView>();
    // A missing top bar and a missing icon both end in null here, so one test covers them.
    const auto icon = topBar ? topBar->GetDiamondCurrencyIcon() : nullptr;
    if (icon) {
        _uiSignals->StartAddDiamondCurrencyAnimation.Dispatch(startPosition, icon);
    } else {
        engine::Log::Error(kSender, "no top bar's diamond counter to fly to; the diamonds are added without it");
    }
    // Outside the branch on purpose: the animation is only for show, and the diamonds are added
    // with or without it.
    _playerSignals->AddDiamondCurrency.Dispatch(
        static_cast<double>(gift.rewardValue), CurrencyChangeOperation::SpinReward, std::make_shared<engine::Object>());
}

void SpinWheelGiftSelectedCommand::GiveAgent(const SpinWheelConfigVO& gift) const {
    const auto config = _agentListModel->GetConfigVOById(gift.rewardValue);
    if (!config) {
        engine::Log::Error(
            kSender, "no agent of level " + std::to_string(gift.rewardValue) + " for gift \"" + gift.configId + "\"");
        return;
    }
    // The draw also looked for a free slot, but earlier; the slot may have been taken since, so it
    // is checked again before the agent is requested.
    if (!_functionBinder->Run<std::shared_ptr<Node>, GetAvailableSlotFunction>()) {
        engine::Log::Warning(kSender, "no free slot for the gift's agent of level " + std::to_string(gift.rewardValue));
        return;
    }
    auto request = std::make_shared<AgentCreationInfoContainer>();
    // Id, level and age type are all taken from the config found above, so the three belong to the
    // same agent.
    request->configId = config->configId;
    request->level = config->level;
    request->ageType = config->ageType;
    _agentSignals->CreateToSlot.Dispatch(request);
    // Reached only after the request has gone out, so a gift that failed one of the checks is not
    // reported as a created agent.
    _analyticsSignals->CreateAgent.Dispatch(gift.rewardValue, "wheel", true);
}

}  // namespace quarry

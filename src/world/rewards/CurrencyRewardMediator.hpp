#pragma once

#include <algorithm>
#include <memory>

#include "gameplay/rewards/RewardCollection.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/lists/IMiningRewardsModel.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// Collects its pickup of `TView` in `Currency` when the pickup is selected: pressed, or an agent dropped on it.
/// A pickup the rewards model no longer lists (selected again in the frame it was collected) pays nothing.
template <typename TView, CurrencyType Currency>
class CurrencyRewardMediator : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override {
        Mediator::Inject(injector);
        injector.Get(_view);
        injector.Get(_miningRewardsModel);
        injector.Get(_playerSignals);
        injector.Get(_resourceSignals);
        injector.Get(_gridModel);
    }

    void OnRegister() override {
        Mediator::OnRegister();
        _view->SetOnSelected([this] { OnSelectedListener(); });
    }

    void OnRemove() override {
        Mediator::OnRemove();
        _view->SetOnSelected(nullptr);
    }

private:
    void OnSelectedListener() {
        // The collection returns the pickup to its pool, which removes this mediator from its object.
        const std::shared_ptr<engine::Object> self = shared_from_this();
        if (!IsListed()) {
            return;
        }
        RewardCollection::Collect(*_view, Currency, *_miningRewardsModel, *_gridModel, *_playerSignals,
                                  *_resourceSignals);
    }

    [[nodiscard]] bool IsListed() const {
        const auto& rewards = _miningRewardsModel->GetRewardList();
        return std::any_of(rewards.begin(), rewards.end(),
                           [this](const auto& reward) { return reward->RuntimeId() == _view->GetRuntimeId(); });
    }

    std::shared_ptr<TView> _view;
    std::shared_ptr<IMiningRewardsModel> _miningRewardsModel;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<ResourceSignals> _resourceSignals;
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry

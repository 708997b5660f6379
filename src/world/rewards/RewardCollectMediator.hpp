#pragma once

#include <memory>

#include "model/pool/IPoolListModel.hpp"
#include "toolkit/Mediator.hpp"
#include "world/rewards/RewardCollectView.hpp"

namespace quarry {

/// Returns the collect effect to its pool when its time is up.
class RewardCollectMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void AnimationCompletedListener();

    std::shared_ptr<RewardCollectView> _view;
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

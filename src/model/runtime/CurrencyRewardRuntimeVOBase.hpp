#pragma once

#include <memory>
#include <utility>

#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/EntityRuntimeVOBase.hpp"
#include "model/runtime/IMiningRewardRuntimeVO.hpp"
#include "model/views/ICurrencyRewardView.hpp"

namespace quarry {

/// A currency reward lying on a node until collected; the class tells the currency. The mining rewards model fills
/// it field by field (view, amount, a new runtime id); node, configuration id, name and level stay unset.
class CurrencyRewardRuntimeVOBase : public EntityRuntimeVOBase, public virtual IMiningRewardRuntimeVO {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<CurrencyRewardRuntimeVOBase>; }
    [[nodiscard]] std::shared_ptr<IEntityView> BaseView() const override { return view; }

    /// The amount.
    [[nodiscard]] double Reward() const { return reward; }
    void SetReward(double amount) { reward = amount; }
    [[nodiscard]] const std::shared_ptr<ICurrencyRewardView>& View() const { return view; }
    void SetView(std::shared_ptr<ICurrencyRewardView> rewardView) { view = std::move(rewardView); }

private:
    double reward = 0.0;
    std::shared_ptr<ICurrencyRewardView> view;
};

}  // namespace quarry

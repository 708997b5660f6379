/*
 * Declares the list that finds or creates the mining state belonging to a value object.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/lists/IMiningListModel.hpp"

namespace quarry {

class MiningListModel final : public IMiningListModel {
public:
    // The live list: a GetMiningData call that adds a container can invalidate a walk over it.
    [[nodiscard]] const std::vector<std::shared_ptr<MiningDataContainer>>& GetMiningDataList() const override;
    std::shared_ptr<MiningDataContainer> GetMiningData(
        const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeRuntimeVO) override;

private:
    /// Never shortened.
    std::vector<std::shared_ptr<MiningDataContainer>> _miningDataList;
};

}  // namespace quarry

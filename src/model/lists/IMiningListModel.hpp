#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/lists/MiningDataContainer.hpp"

namespace quarry {

/// One mining record per mined entity, kept for the whole run.
class IMiningListModel : public virtual engine::Object {
public:
    [[nodiscard]] virtual const std::vector<std::shared_ptr<MiningDataContainer>>& GetMiningDataList() const = 0;
    /// The record of that very value object, made and listed on first request; nothing
    /// for no value object.
    virtual std::shared_ptr<MiningDataContainer> GetMiningData(
        const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeRuntimeVO) = 0;
};

}  // namespace quarry

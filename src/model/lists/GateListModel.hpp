/*
 * Binds the shared list of assignable entities to the gate types and adds one query by game level.
 */
#pragma once

#include <memory>

#include "model/config/CD_GateDataList.hpp"
#include "model/lists/AssignableEntityListModel.hpp"
#include "model/lists/IGateListModel.hpp"

namespace quarry {

class GateListModel final : public AssignableEntityListModel<GateConfigVO, GateRuntimeVO, CD_GateDataList, IGateView>,
                            public virtual IGateListModel {
public:
    /// Loads the gate configuration.
    void PostConstruct() override;

    // Searched afresh on each call, so it follows the player's level; callers must handle null.
    [[nodiscard]] std::shared_ptr<GateRuntimeVO> GetCurrentLevelGate() const override;

private:
    using Base = AssignableEntityListModel<GateConfigVO, GateRuntimeVO, CD_GateDataList, IGateView>;
};

}  // namespace quarry

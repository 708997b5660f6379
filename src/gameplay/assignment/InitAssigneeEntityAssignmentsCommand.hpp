#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// Restores the saved agent lists of one kind of mined entity (`TAssigneeListModel` with its records of type
/// `TPlayerData`), in stored order: every saved agent id goes onto the entity's value object (once), then its
/// power is recomputed. A record listing agents whose entity is not on the grid (a rock mined out before the agents
/// were released) is left as saved, after one error line.
template <typename TAssigneeListModel, typename TPlayerData>
class InitAssigneeEntityAssignmentsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand<>::Inject(injector);
        injector.Get(_playerModel);
        injector.Get(_assigneeListModel);
        injector.Get(_assignableSignals);
    }

    void Execute() override {
        for (const std::shared_ptr<TPlayerData>& record :
             _playerModel->template GetPlayerEntityDataList<TPlayerData>()) {
            Restore(*record);
        }
    }

private:
    void Restore(const TPlayerData& record) {
        const auto& assignorIds = record.GetAssignorEntityRuntimeIdList();
        if (assignorIds.empty()) {
            return;
        }
        if (!_assigneeListModel->GetRuntimeData(record.runtimeId)) {
            LogUtils::LogError(*this, "the saved entity " + record.runtimeId +
                                          " lists agents but is not on the grid; its links are left as saved");
            return;
        }
        for (const std::string& assignorId : assignorIds) {
            _assigneeListModel->AssignEntity(assignorId, record.runtimeId);
        }
        _assignableSignals->UpdateMiningPower.Dispatch(
            std::make_shared<AssigneeData>(record.runtimeId, EntityTypeOf<TPlayerData>));
    }

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<TAssigneeListModel> _assigneeListModel;
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry

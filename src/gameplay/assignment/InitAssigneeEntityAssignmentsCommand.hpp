#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// Restores the saved agent lists of one kind of mined entity (`TAssigneeListModel` with its records of type
/// `TPlayerData`), in stored order: every saved agent id goes onto the entity's value object (once), then its
/// power is recomputed. Records are left as saved, after one error line each, where they list agents but their
/// entity is not on the grid (a rock mined out before its agents were released), and where a listed agent is not
/// on the grid (that id alone is skipped, so it never counts in the power).
template <typename TAssigneeListModel, typename TPlayerData>
class InitAssigneeEntityAssignmentsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand<>::Inject(injector);
        injector.Get(_playerModel);
        injector.Get(_assigneeListModel);
        injector.Get(_agentListModel);
        injector.Get(_assignableSignals);
    }

    void Execute() override {
        for (const std::shared_ptr<TPlayerData>& record :
             _playerModel->template GetPlayerEntityDataList<TPlayerData>()) {
            RestoreLinks(*record);
        }
    }

private:
    void RestoreLinks(const TPlayerData& record) {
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
            if (_agentListModel->GetRuntimeData(assignorId)) {
                _assigneeListModel->AssignEntity(assignorId, record.runtimeId);
            } else {
                LogUtils::LogError(*this, "the saved entity " + record.runtimeId + " lists agent " + assignorId +
                                              ", who is not on the grid; that link is left as saved");
            }
        }
        _assignableSignals->UpdateMiningPower.Dispatch(
            std::make_shared<AssigneeData>(record.runtimeId, EntityTypeOf<TPlayerData>));
    }

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<TAssigneeListModel> _assigneeListModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry

/*
 * Runs four restore commands directly, one after another: the three kinds of assignee, then the
 * agents.
 */
#include "gameplay/assignment/InitEntityAssignmentsRoutingCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/assignment/InitAssigneeEntityAssignmentsCommand.hpp"
#include "gameplay/assignment/InitAssignorEntityAssignmentsCommand.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"

namespace quarry {

void InitEntityAssignmentsRoutingCommand::Execute() {
    // The list model and the record type must be of the same kind, since the command looks up the
    // records' runtime ids in that list.
    commandBinder->RunCommand<InitAssigneeEntityAssignmentsCommand<IStationListModel, PlayerStationData>>();
    commandBinder->RunCommand<InitAssigneeEntityAssignmentsCommand<IResourceListModel, PlayerResourceData>>();
    commandBinder->RunCommand<InitAssigneeEntityAssignmentsCommand<IGateListModel, PlayerGateData>>();
    // The assignees' own agent lists are restored by now, so this pass can ask for links that are
    // already there.
    commandBinder->RunCommand<InitAssignorEntityAssignmentsCommand>();
}

}  // namespace quarry

#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// What the commands that link or unlink an agent and an entity of the kind of `TAssigneeListModel` are given:
/// both sides' list models and the two signal holders they report to.
template <typename TAssigneeListModel, typename... TExecute>
class AssignmentCommandBase : public MVCCommand<TExecute...> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand<TExecute...>::Inject(injector);
        injector.Get(_agentListModel);
        injector.Get(_assigneeListModel);
        injector.Get(_assignableSignals);
        injector.Get(_agentSignals);
    }

protected:
    /// The value object type of the assignee's kind, which chooses the saved records the agent side writes.
    using AssigneeRuntimeType = typename TAssigneeListModel::RuntimeType;

    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<TAssigneeListModel> _assigneeListModel;
    std::shared_ptr<AssignableSignals> _assignableSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry

#pragma once

#include <memory>
#include <vector>

#include "framework/function/MVCFunction.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/views/IMergeable.hpp"

namespace quarry {

/// The views of the other agents of the dragged agent's level, in list order; nothing for a view that shows no
/// listed agent.
class GetMergeableEntityListFunction final
    : public MVCFunction<std::vector<std::shared_ptr<IMergeable>>, std::shared_ptr<IMergeable>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::vector<std::shared_ptr<IMergeable>> Execute(std::shared_ptr<IMergeable> mergeable) override;

private:
    std::shared_ptr<IAgentListModel> _agentListModel;
};

}  // namespace quarry

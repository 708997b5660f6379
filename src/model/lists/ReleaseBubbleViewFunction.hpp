#pragma once

#include <memory>

#include "framework/function/MVCVoidFunction.hpp"

namespace quarry {

class IAgentBubbleView;
class IPoolListModel;

/// Returns a bubble's view to the pool. The agent model runs it through the function binder, so that the pool
/// model, bound after the agent model, is looked up only when a bubble goes.
class ReleaseBubbleViewFunction final : public MVCVoidFunction<std::shared_ptr<IAgentBubbleView>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<IAgentBubbleView> view) override;

private:
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

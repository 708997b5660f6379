#pragma once

#include <memory>

#include "framework/function/MVCVoidFunction.hpp"
#include "framework/update/IScheduledUpdateAction.hpp"

namespace quarry {

class IUpdateProvider;

/// Takes a running earning tick's action off the update provider.
class StopEarnableTickFunction final : public MVCVoidFunction<std::shared_ptr<IScheduledUpdateAction>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<IScheduledUpdateAction> action) override;

private:
    std::shared_ptr<IUpdateProvider> updateProvider;
};

}  // namespace quarry

#pragma once

#include <memory>

#include "framework/function/MVCVoidFunction.hpp"
#include "model/pool/IPoolable.hpp"

namespace quarry {

class IPoolListModel;

/// Returns any pooled item to the pool that made it: the way views, mediators and models hand an item back
/// through the function binder. An item already free, or made by no pool, stays as it is.
class ReleaseItemToPoolFunction final : public MVCVoidFunction<std::shared_ptr<pool::IPoolable>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<pool::IPoolable> item) override;

private:
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

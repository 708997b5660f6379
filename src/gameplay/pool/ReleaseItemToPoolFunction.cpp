/*
 * Passes the item to the shared pool list model, so callers need the function binder but no
 * reference to a pool.
 */
#include "gameplay/pool/ReleaseItemToPoolFunction.hpp"

#include "model/pool/IPoolListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ReleaseItemToPoolFunction::Inject(toolkit::Injector& injector) {
    MVCVoidFunction::Inject(injector);
    injector.Get(_poolListModel);
}

void ReleaseItemToPoolFunction::Execute(std::shared_ptr<pool::IPoolable> item) {
    _poolListModel->ReleasePoolItem(item);
}

}  // namespace quarry

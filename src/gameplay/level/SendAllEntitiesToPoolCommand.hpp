#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/pool/IPoolable.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// A return of a level's completion: the pooled views of the kind's value objects of the completed level go back
/// to the pool; other levels' entities stay as they are. Passes the level's number on.
template <typename TEntityListModel>
class SendAllEntitiesToPoolCommand final : public MVCCommand<std::int32_t> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(_entityListModel);
        injector.Get(_poolListModel);
    }

    void Execute(std::int32_t completedLevel) override {
        Retain();
        for (const auto& runtimeVO : _entityListModel->GetRuntimeDataList()) {
            if (runtimeVO->GameLevel() != completedLevel) {
                continue;
            }
            if (const auto view =
                    std::dynamic_pointer_cast<pool::IPoolable>(runtimeVO->template GetEntityView<IEntityView>())) {
                _poolListModel->ReleasePoolItem(view);
            }
        }
        Release({completedLevel});
    }

private:
    std::shared_ptr<TEntityListModel> _entityListModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

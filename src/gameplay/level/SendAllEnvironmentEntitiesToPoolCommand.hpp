#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IEnvironmentListModel;
class IPlayerModel;
class IPoolListModel;

/// The first return of a level's completion: every listed decoration view (empty entries skipped), then every
/// floor tile, back to the pool. Releases the completed level's number (the already advanced index - 1) for the
/// returns that follow.
class SendAllEnvironmentEntitiesToPoolCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IEnvironmentListModel> _environmentListModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry

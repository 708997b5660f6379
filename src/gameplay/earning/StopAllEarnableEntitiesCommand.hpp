#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IForgeListModel;
class IStationListModel;

/// At level stop: every station's tick, then the forge's, stops and is forgotten.
class StopAllEarnableEntitiesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IStationListModel> stationListModel;
    std::shared_ptr<IForgeListModel> forgeListModel;
};

}  // namespace quarry

#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/screen/OpenNormalPanelArgs.hpp"
#include "framework/screen/ScreenSignals.hpp"

namespace quarry {

/// Turns a request by key (`ScreenSignals::OpenPanel`) into a panel record with the defaults and asks for it.
class OpenNormalPanelCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

    OpenNormalPanelArgs ParamArgs;

private:
    std::shared_ptr<ScreenSignals> screenSignals;
};

}  // namespace quarry

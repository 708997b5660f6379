#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/process/IProcessProvider.hpp"
#include "framework/screen/IPanelVO.hpp"

namespace quarry {

/// Loads the template of a panel record (`ScreenSignals::RetrievePanel`): blocking, within this command, or
/// waiting, handed on in a later frame.
class RetrieveScreenPanelFromResourcesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

    std::shared_ptr<IPanelVO> VO;
    bool ParamSyncLoad = false;
    std::shared_ptr<IProcessProvider> ProcessProvider;
};

}  // namespace quarry

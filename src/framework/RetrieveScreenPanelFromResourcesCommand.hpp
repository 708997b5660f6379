#pragma once

#include <memory>

#include "framework/IPanelVO.hpp"
#include "framework/IProcessProvider.hpp"
#include "framework/MVCCommand.hpp"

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

#include "framework/RetrieveScreenPanelFromResourcesCommand.hpp"

#include "framework/RetrieveResourcesPanelProcess.hpp"
#include "framework/RetrieveResourcesPanelSyncProcess.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void RetrieveScreenPanelFromResourcesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(VO);
    injector.Get(ParamSyncLoad);
    injector.Get(ProcessProvider);
}

void RetrieveScreenPanelFromResourcesCommand::Execute() {
    if (ParamSyncLoad) {
        const auto load = ProcessProvider->Get<RetrieveResourcesPanelSyncProcess>();
        load->PanelVo = VO;
        load->Start();
        // Its work is done once Start has returned; kept out, it would stay active for good, one per screen.
        ProcessProvider->Return(load);
        return;
    }
    const auto load = ProcessProvider->Get<RetrieveResourcesPanelProcess>();
    load->SetAutoReturn(true);
    load->VO = VO;
    load->Start();
}

}  // namespace quarry

#include "framework/screen/RetrieveScreenPanelFromResourcesCommand.hpp"

#include "framework/screen/RetrieveResourcesPanelProcess.hpp"
#include "framework/screen/RetrieveResourcesPanelSyncProcess.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

struct ReturnOnScopeExit {
    IProcessProvider& provider;
    std::shared_ptr<RetrieveResourcesPanelSyncProcess> process;

    ~ReturnOnScopeExit() { provider.Return(process); }
};

}  // namespace

void RetrieveScreenPanelFromResourcesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(VO);
    injector.Get(ParamSyncLoad);
    injector.Get(ProcessProvider);
}

void RetrieveScreenPanelFromResourcesCommand::Execute() {
    if (ParamSyncLoad) {
        const auto load = ProcessProvider->Get<RetrieveResourcesPanelSyncProcess>();
        // Its work is done once Start has returned (or thrown); kept out, it would stay active for good, one per
        // screen opened.
        const ReturnOnScopeExit returnLoad{*ProcessProvider, load};
        load->PanelVo = VO;
        load->Start();
        return;
    }
    const auto load = ProcessProvider->Get<RetrieveResourcesPanelProcess>();
    load->SetAutoReturn(true);
    load->VO = VO;
    load->Start();
}

}  // namespace quarry

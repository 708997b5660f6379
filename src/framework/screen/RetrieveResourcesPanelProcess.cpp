/*
 * Derives the template path from the panel record, suspends until the load operation ends, then
 * delivers the text together with the record and the signals.
 */
#include "framework/screen/RetrieveResourcesPanelProcess.hpp"

#include "engine/resources/ResourceRequest.hpp"
#include "engine/resources/Resources.hpp"
#include "framework/screen/PanelTemplateLoader.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void RetrieveResourcesPanelProcess::Inject(toolkit::Injector& injector) {
    CoroutineProcess::Inject(injector);
    injector.Get(screenSignals);
}

engine::Routine RetrieveResourcesPanelProcess::Routine() {
    // Held in a local across the wait, so reassigning `VO` meanwhile cannot change which record is
    // delivered.
    const std::shared_ptr<IPanelVO> panelVO = VO;
    const std::shared_ptr<engine::ResourceRequest> request =
        engine::Resources::LoadAsync(PanelTemplateLoader::PathOf(*panelVO));
    co_await engine::WaitForOperation(request);
    PanelTemplateLoader::Deliver(request->Text(), panelVO, *screenSignals);
}

}  // namespace quarry

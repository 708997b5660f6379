/*
 * Loads and delivers the template in one blocking chain of calls, so the record must be set before
 * the process is started.
 */
#include "framework/screen/RetrieveResourcesPanelSyncProcess.hpp"

#include "engine/resources/Resources.hpp"
#include "framework/screen/PanelTemplateLoader.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void RetrieveResourcesPanelSyncProcess::Inject(toolkit::Injector& injector) {
    ContinuousProcess::Inject(injector);
    injector.Get(screenSignals);
}

void RetrieveResourcesPanelSyncProcess::DoStart() {
    const std::shared_ptr<IPanelVO> panelVO = PanelVo;
    // The record is dereferenced for its path and must not be null.
    PanelTemplateLoader::Deliver(engine::Resources::Load(PanelTemplateLoader::PathOf(*panelVO)), panelVO,
                                 *screenSignals);
}

}  // namespace quarry

#pragma once

#include <memory>

#include "engine/routine/Routine.hpp"
#include "framework/process/CoroutineProcess.hpp"
#include "framework/screen/IPanelVO.hpp"
#include "framework/screen/ScreenSignals.hpp"

namespace quarry {

/// Loads a screen's template asynchronously on the context's update provider; the template is handed on in a
/// later frame than the request.
class RetrieveResourcesPanelProcess final : public CoroutineProcess<RetrieveResourcesPanelProcess> {
public:
    void Inject(toolkit::Injector& injector) override;

    std::shared_ptr<IPanelVO> VO;

protected:
    engine::Routine Routine() override;

private:
    std::shared_ptr<ScreenSignals> screenSignals;
};

}  // namespace quarry

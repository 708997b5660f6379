#pragma once

#include <memory>

#include "framework/process/ContinuousProcess.hpp"
#include "framework/screen/IPanelVO.hpp"
#include "framework/screen/ScreenSignals.hpp"

namespace quarry {

/// Loads a screen's template at once and hands it on within `Start`.
class RetrieveResourcesPanelSyncProcess final : public ContinuousProcess {
public:
    void Inject(toolkit::Injector& injector) override;

    std::shared_ptr<IPanelVO> PanelVo;

protected:
    void DoStart() override;

private:
    std::shared_ptr<ScreenSignals> screenSignals;
};

}  // namespace quarry

#pragma once

#include <memory>

#include "model/config/ForgeConfigVO.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/views/IForgeView.hpp"
#include "world/info/EntityInfoCanvasView.hpp"
#include "world/panels/ForgeEntityInfoUIView.hpp"
#include "world/panels/IEarnableInfoCanvasView.hpp"

namespace quarry {

/// The forge's canvas: the forge's panel, registered with the context while it is attached.
class ForgesInfoCanvasView final
    : public EntityInfoCanvasView<IForgeView, ForgeRuntimeVO, ForgeEntityInfoUIView, IForgeListModel, ForgeConfigVO>,
      public virtual IEarnableInfoCanvasView {
public:
    /// Order: the base attachment, the panel registered (its mediator attaches), then its `InitializeUI`.
    void AddEntityUI(const std::shared_ptr<ForgeRuntimeVO>& forge) override;
    /// Order: the panel's `ReturnToPool`, then the base detachment.
    void RemoveEntityUI(const std::shared_ptr<ForgeRuntimeVO>& forge) override;
    /// Every attached panel's `ReturnToPool`, then the base step.
    void DisableAllUIPrefabs() override;

    void ProgressEarnableTickDuration(const std::shared_ptr<EarnableTickProgressContainer>& /*container*/) override {}
    void EarnableTickCompleted(const std::shared_ptr<EarnableTickProgressContainer>& /*container*/) override {}
    void UpdateEarningUI(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable, double earningValue) override;
};

}  // namespace quarry

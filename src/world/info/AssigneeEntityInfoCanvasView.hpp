#pragma once

#include <memory>

#include "model/lists/MiningDataContainer.hpp"
#include "world/info/EntityInfoCanvasView.hpp"

namespace quarry {

/// The canvas of a kind that agents mine: while an entity is mined its element shows the time left and a bar of
/// its health (1 untouched, 0 mined out); a completed entity's element is detached.
template <typename TEntityView, typename TRuntimeVO, typename TUIPrefab, typename TModel, typename TConfig>
class AssigneeEntityInfoCanvasView : public EntityInfoCanvasView<TEntityView, TRuntimeVO, TUIPrefab, TModel, TConfig> {
public:
    /// For an entity of this kind with an element: the time left, the health bar, then the progression shown.
    virtual void Mining(const std::shared_ptr<MiningDataContainer>& miningDataContainer) {
        const auto runtimeVO = KindOf(miningDataContainer);
        const auto element = runtimeVO ? this->GetEntityUIPrefab(runtimeVO) : nullptr;
        if (!element) {
            return;
        }
        element->SetProgressText(runtimeVO->RemainingTime());
        element->SetProgressFillAmount(runtimeVO->MiningProgress());
        element->Show();
    }

    /// Detaches the element of an entity of this kind.
    virtual void MiningCompleted(const std::shared_ptr<MiningDataContainer>& miningDataContainer) {
        if (const auto runtimeVO = KindOf(miningDataContainer)) {
            this->RemoveEntityUI(runtimeVO);
        }
    }

protected:
    /// The container's entity when it is of this kind.
    [[nodiscard]] static std::shared_ptr<TRuntimeVO> KindOf(const std::shared_ptr<MiningDataContainer>& container) {
        return container ? std::dynamic_pointer_cast<TRuntimeVO>(container->assigneeRuntimeVO) : nullptr;
    }
};

}  // namespace quarry

/*
 * Gives each listed earning entity one tick container, made on first request and found again by
 * the entity's address. Other code puts the running tick's action into the container; the stop
 * methods hand that action to StopEarnableTickFunction. Level upgrades take a separate path, from
 * the value object to the player's records.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/IEarnableListModel.hpp"
#include "model/lists/IUpgradeableListModel.hpp"
#include "model/lists/StopEarnableTickFunction.hpp"
#include "model/player/IPlayerModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// What the list models of earning entities share on top of their base list model `TBase`: one tick state per
/// listed value object (by identity) and the upgrade of a level. Multipliers are each kind's own.
template <typename TBase>
class EarnableEntityListModel : public TBase, public virtual IEarnableListModel, public virtual IUpgradeableListModel {
public:
    using RuntimeVO = typename TBase::RuntimeType;

    void Inject(toolkit::Injector& injector) override {
        TBase::Inject(injector);
        injector.Get(_functionBinder);
    }

    // --- Ticks ---
    std::shared_ptr<EarnableTickProgressContainer> GetEarnableTickProgress(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) override {
        if (!IsListed(earnable)) {
            return nullptr;
        }
        // Asking twice for the same entity returns the same container, so callers share one tick
        // state.
        if (std::shared_ptr<EarnableTickProgressContainer> existing = FindContainer(*earnable)) {
            return existing;
        }
        auto container = std::make_shared<EarnableTickProgressContainer>();
        container->earnableEntityRuntimeVO = earnable;
        _earnableTickProgressContainerList.push_back(container);
        return container;
    }
    void StopEarnableTickProgress(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) override {
        // An entity already taken off the list is ignored here, so its tick has to be stopped
        // before removal.
        if (!IsListed(earnable)) {
            return;
        }
        if (const std::shared_ptr<EarnableTickProgressContainer> container = FindContainer(*earnable)) {
            // The container stays in the list, and the next request for this entity gets it back.
            StopTick(*container);
        }
    }
    void StopAllEarnableTicks() override {
        // The member is emptied first, so a container added while the ticks stop lands in the new
        // list and does not disturb this loop. Entities are not checked against the base list, so
        // ticks of removed ones stop too.
        const std::vector<std::shared_ptr<EarnableTickProgressContainer>> containers =
            std::exchange(_earnableTickProgressContainerList, {});
        for (const std::shared_ptr<EarnableTickProgressContainer>& container : containers) {
            StopTick(*container);
        }
    }

    // --- Levels ---
    void UpgradeRuntimeData(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable, std::int32_t levels) override {
        if (!upgradeable) {
            return;
        }
        // The value object is raised first, so the player's records receive it with the new level
        // along with the number of levels gained.
        upgradeable->UpgradeLevel(levels);
        this->_playerModel->UpgradePlayerEntityData(*upgradeable, levels);
    }

protected:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;

private:
    [[nodiscard]] bool IsListed(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
        // The base list looks up its own runtime type, hence the cast; an earnable of another kind
        // becomes null.
        return earnable && this->IsRuntimeVOExist(std::dynamic_pointer_cast<RuntimeVO>(earnable));
    }
    [[nodiscard]] std::shared_ptr<EarnableTickProgressContainer> FindContainer(
        const IEarnableEntityRuntimeVO& earnable) const {
        const auto found = std::find_if(
            _earnableTickProgressContainerList.begin(), _earnableTickProgressContainerList.end(),
            [&earnable](const auto& container) { return container->earnableEntityRuntimeVO.get() == &earnable; });
        return found != _earnableTickProgressContainerList.end() ? *found : nullptr;
    }
    void StopTick(const EarnableTickProgressContainer& container) {
        // A container whose action was not set has no tick to stop.
        if (container.updateAction) {
            _functionBinder->template Run<StopEarnableTickFunction>(container.updateAction);
        }
    }

    // Emptied only by StopAllEarnableTicks. Each container shares ownership of its value object,
    // so that address cannot be reused by another entity while the container exists.
    std::vector<std::shared_ptr<EarnableTickProgressContainer>> _earnableTickProgressContainerList;
};

}  // namespace quarry

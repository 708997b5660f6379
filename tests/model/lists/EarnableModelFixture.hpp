#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/GameObject.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "framework/update/UpdateProvider.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"

namespace quarry::testing_lists {

/// The list model fixture with what stops earning ticks: the function binder and the game root's update
/// provider.
class EarnableModelFixture : public ListModelFixture {
protected:
    EarnableModelFixture() {
        binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
        binder->Bind<IMVCCommandBinder>().ToValue(nullptr);
        binder->Bind<engine::GameObject>().ToName(CONTEXT_VIEW).ToValue(root);
        binder->Bind<IUpdateProvider>().To<UpdateProvider>().ToSingleton();
        binder->Bind<IMVCFunctionBinder>().To<MVCFunctionBinder>().ToSingleton();
        updates = binder->GetInstance<IUpdateProvider>();
    }
    // The binder holds itself and the function binder that holds it.
    ~EarnableModelFixture() override {
        binder->Unbind<toolkit::InjectionBinder>();
        binder->Unbind<IMVCFunctionBinder>();
    }

    /// What a model says of the value object's upgrade bar: the multiplier, asked in both of its forms, and the
    /// multiplier levels around the value object's level.
    struct UpgradeBar {
        double multiplier = 1.0;
        std::optional<std::int32_t> next;
        std::int32_t previous = 0;
    };
    template <typename TModel, typename TRuntime>
    static void ExpectUpgradeBar(const TModel& model, const std::shared_ptr<TRuntime>& runtimeVO,
                                 const UpgradeBar& expected) {
        const std::shared_ptr<IUpgradeableRuntimeVO> upgradeable = runtimeVO;
        const std::shared_ptr<IEarnableEntityRuntimeVO> earnable = runtimeVO;
        EXPECT_EQ(model.GetEntityBarMultiplier(upgradeable), expected.multiplier);
        EXPECT_EQ(model.GetEntityBarMultiplier(earnable), expected.multiplier);
        EXPECT_EQ(model.GetNextMultiplierLevel(upgradeable), expected.next);
        EXPECT_EQ(model.GetPreviousMultiplierLevel(upgradeable), expected.previous);
    }

    /// The container's tick runs, as the tick rules start it.
    void StartTick(EarnableTickProgressContainer& container) const {
        container.updateAction = updates->AddUpdateScheduledAction(5.0f, {}, {});
    }

    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    std::shared_ptr<IUpdateProvider> updates;
};

}  // namespace quarry::testing_lists

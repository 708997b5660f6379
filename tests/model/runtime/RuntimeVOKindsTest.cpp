/*
 * Checks what runtime value objects report straight after construction, without a call to
 * `Initialize`. Bubbles and rewards must keep the neutral answers of an unplaced entity even after
 * their own setters have run, while each placed kind must already know its entity type. Both tests
 * hold the objects through `IEntityRuntimeVO`, so they check what generic callers see.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/ElixirRewardRuntimeVO.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/runtime/SoftCurrencyRewardRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"

namespace quarry {
namespace {

TEST(RuntimeVOKindsTest, BubblesAndRewardsStayUnplacedAndCannotBeMoved) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IEntityRuntimeVO>()> make;
    };
    const std::array kCases{
        Case{"bubble",
             [] {
                 // Kept as the concrete type until the return, because the agent level is set
                 // through it. That level of 2 is separate from the entity level, which must stay
                 // 0.
                 auto bubble = std::make_shared<AgentBubbleRuntimeVO>();
                 bubble->SetAgentLevel(2);
                 bubble->SetRuntimeId("bubble_1");
                 return bubble;
             }},
        Case{"gold reward",
             [] {
                 auto reward = std::make_shared<SoftCurrencyRewardRuntimeVO>();
                 reward->SetReward(25.0);
                 reward->SetRuntimeId("reward_1");
                 return reward;
             }},
        Case{"elixir reward", [] { return std::make_shared<ElixirRewardRuntimeVO>(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto entity = c.make();

        // The extra parentheses are needed: the preprocessor does not group by braces and would
        // split the macro argument at the comma.
        EXPECT_EQ(entity->NodeId(), (Vector2Int{0, 0}));
        EXPECT_EQ(entity->ConfigId(), "");
        EXPECT_EQ(entity->Name(), "");
        EXPECT_EQ(entity->EntityLevel(), 0);
        EXPECT_EQ(entity->EntityType(), EntityType::None);
        EXPECT_EQ(entity->BaseView(), nullptr);
        // A destination is given here and below, so null means that the entity cannot move, not
        // that no target was named.
        EXPECT_EQ(entity->GetMovementInfoContainer({1, 1}), nullptr);
        EXPECT_EQ(entity->GetMovementData(Vector2Int{1, 1}), nullptr);
    }
}

TEST(RuntimeVOKindsTest, EachPlacedKindNamesItsEntityType) {
    struct Case {
        std::shared_ptr<IEntityRuntimeVO> entity;
        EntityType type;
    };
    const std::array kCases{
        Case{std::make_shared<StationRuntimeVO>(), EntityType::Station},
        Case{std::make_shared<ResourceRuntimeVO>(), EntityType::Resource},
        Case{std::make_shared<AgentRuntimeVO>(), EntityType::Agent},
        Case{std::make_shared<GateRuntimeVO>(), EntityType::Gate},
        Case{std::make_shared<ForgeRuntimeVO>(), EntityType::Forge},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(c.entity->EntityType(), c.type);
        // The cast gives null for a kind that cannot be upgraded, which skips the check. For the
        // others, both interfaces must name the same type.
        if (const auto upgradeable = std::dynamic_pointer_cast<IUpgradeableRuntimeVO>(c.entity)) {
            EXPECT_EQ(upgradeable->EntityType(), c.type);
        }
    }
}

}  // namespace
}  // namespace quarry

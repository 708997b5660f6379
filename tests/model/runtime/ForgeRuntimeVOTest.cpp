/*
 * Checks that a forge builds its own earning, duration and price properties, raises them together
 * with its view, and treats a manager card as plain data. Each test places a forge through the
 * fixture and reads the results from the forge and from the fake view both of them hold.
 */
#include "model/runtime/ForgeRuntimeVO.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "model/config/ForgeConfigVO.hpp"
#include "model/properties/ForgeDuration.hpp"
#include "model/properties/ForgeEarning.hpp"
#include "model/properties/ForgePrice.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/support/FakeEntityView.hpp"

namespace quarry {
namespace {

class ForgeRuntimeVOTest : public testing::Test {
protected:
    std::shared_ptr<ForgeRuntimeVO> PlacedForge(std::int32_t level, std::int32_t gameLevelIndex) {
        ForgeConfigVO config;
        config.name = "Forge";
        config.SetEarningValue(40.0);
        config.SetPriceValue(90.0);
        config.SetDurationValue(4.0f);
        PlayerForgeData saved;
        saved.SetCardConfigId("forge_manager");
        auto forge = std::make_shared<ForgeRuntimeVO>();
        forge->Initialize(level, config, view, saved, gameLevelIndex);
        return forge;
    }

    // GoogleTest builds a new fixture for each test, so the level seen here comes from that test's
    // forge alone.
    std::shared_ptr<testing_model::FakeEntityView> view = std::make_shared<testing_model::FakeEntityView>();
};

TEST_F(ForgeRuntimeVOTest, ForgeAlwaysEarnsWithItsOwnPropertiesAndTheNextGameLevel) {
    const auto forge = PlacedForge(1, 2);

    EXPECT_TRUE(forge->Automated());
    EXPECT_EQ(forge->CardConfigId(), "forge_manager");
    // Applied to a reference to a polymorphic base, `typeid` reports the class of the object
    // itself, so these checks fail if a forge gets another kind's property.
    const EarnablePropertyBase& earning = *forge->Earning();
    const EarnablePropertyBase& duration = *forge->Duration();
    const EarnablePropertyBase& price = *forge->Price();
    EXPECT_EQ(typeid(earning), typeid(ForgeEarning));
    EXPECT_EQ(typeid(duration), typeid(ForgeDuration));
    EXPECT_EQ(typeid(price), typeid(ForgePrice));
    // The earning counts game levels from 1: index 2 passed to `Initialize` becomes 3.
    EXPECT_EQ(std::dynamic_pointer_cast<ForgeEarning>(forge->Earning())->GameLevel(), 3);
    EXPECT_EQ(forge->EntityType(), EntityType::Forge);
    EXPECT_EQ(forge->Name(), "Forge");
}

TEST_F(ForgeRuntimeVOTest, UpgradeRaisesForgePropertiesAndViewTogether) {
    const auto forge = PlacedForge(2, 0);

    // The argument is a step, not a target: 2 + 3 = 5. The fake view overwrites its level with
    // what it is told, so it must receive the total 5.
    forge->UpgradeLevel(3);

    EXPECT_EQ(forge->EntityLevel(), 5);
    EXPECT_EQ(forge->Earning()->Level(), 5);
    EXPECT_EQ(forge->Duration()->Level(), 5);
    EXPECT_EQ(forge->Price()->Level(), 5);
    EXPECT_EQ(view->level, 5);
    EXPECT_EQ(forge->Earning()->Get(), 15.0);
}

TEST_F(ForgeRuntimeVOTest, ManagerCardOnTheForgeIsOnlyStored) {
    const auto forge = PlacedForge(1, 0);
    // Switched off first because a placed forge starts automated; otherwise a card that switched
    // it on would go unnoticed.
    forge->SetAutomated(false);

    forge->SetCardConfigId("forge_manager_gold");

    EXPECT_FALSE(forge->Automated());
    EXPECT_EQ(forge->CardConfigId(), "forge_manager_gold");
}

}  // namespace
}  // namespace quarry

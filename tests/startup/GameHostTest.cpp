/*
 * Checks how the game context starts from the sources it is given. One parameterized test removes
 * a single source at a time and expects the injector's null binding error; another puts a currency
 * save in the store and follows it through loading, one frame and shutdown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.hpp"
#include "framework/context/MVCContext.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/InjectionException.hpp"

namespace {

struct MissingSource {
    const char* name;
    std::function<void(quarry::GameSources&)> leaveOut;
};

// Each row clears one source and leaves the others set, so a failure points at that source alone.
const MissingSource kMissingSources[] = {
    {"SaveStore", [](quarry::GameSources& s) { s.saveStore = nullptr; }},
    {"PreferencesStore", [](quarry::GameSources& s) { s.preferencesStore = nullptr; }},
    {"SaveThrottle", [](quarry::GameSources& s) { s.saveThrottle = nullptr; }},
    {"WallClock", [](quarry::GameSources& s) { s.wallClock = nullptr; }},
    {"RandomSource", [](quarry::GameSources& s) { s.random = nullptr; }},
    {"GuidSource", [](quarry::GameSources& s) { s.guids = nullptr; }},
};

class MissingSourceTest : public startup_test::StartupFixture, public testing::WithParamInterface<MissingSource> {};

class GameHostTest : public startup_test::StartupFixture {};

constexpr const char* kFiftyGold = R"({"currency":50.0})";

}  // namespace

TEST_P(MissingSourceTest, UnboundSourceIsTheInjectorsNullBindingError) {
    quarry::GameSources sources = Sources();
    GetParam().leaveOut(sources);
    // The sources are bound before the context starts, since Start is where the missing one has to
    // surface.
    sources.BindInto(runtime.Get());
    const auto context =
        quarry::MVCContext::MakeWithRootObject<quarry::GameContext>(engine.GetScene().CreateGameObject("GameRoot"));

    try {
        // Reaching the line after Start means nothing was thrown. An exception of another type is
        // not caught here, and the test framework reports it as a failure.
        context->Start();
        ADD_FAILURE() << "the game context bound without " << GetParam().name;
    } catch (const toolkit::InjectionException& error) {
        EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::NullBinding);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySource, MissingSourceTest, testing::ValuesIn(kMissingSources),
                         [](const testing::TestParamInfo<MissingSource>& info) { return info.param.name; });

TEST_F(GameHostTest, StoredGoldReachesThePlayerModelAndStaysAsStored) {
    // Saved before the scene loads, so that the value is there when the player model is set up.
    ASSERT_TRUE(saveStore->Save(quarry::SaveLoadStrings::SOFT_CURRENCY_DATA, kFiftyGold));
    LoadScene();

    RunFrame();
    const double gold = Game()->injectionBinder->GetInstance<quarry::IPlayerModel>()->GetSoftCurrency();
    // The model is read before shutdown and the store after it, so a rewrite of the save on the
    // way out would show as changed text.
    engine.Shutdown();

    EXPECT_EQ(gold, 50.0);
    EXPECT_EQ(saveStore->Load(quarry::SaveLoadStrings::SOFT_CURRENCY_DATA), std::optional<std::string>(kFiftyGold));
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}

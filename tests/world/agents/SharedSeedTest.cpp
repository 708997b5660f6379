/*
 * Builds objects from the shared seed bundle's JSON and checks that they carry the components,
 * shapes, timings and child names expected of them. Each test makes its objects by name through
 * the fixture, which parses the seed text and instantiates it under the game root with a registry
 * of its own. Looks are then found by child path, and the log is searched for warnings, because a
 * template with an unknown part may still yield an object. The marker and miner tests are
 * parameterised, so one body covers several seed objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleEffect.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/pool/PoolableItem.hpp"
#include "model/ModelComponents.hpp"
#include "model/grid/LocalNode.hpp"
#include "world/WorldComponents.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"
#include "world/agents/AgentBubbleView.hpp"
#include "world/agents/AgentView.hpp"
#include "world/agents/SharedSeed.hpp"
#include "world/indicators/AvailableMiningNodeIndicator.hpp"
#include "world/indicators/MergeableIndicator.hpp"
#include "world/indicators/MergedIndicator.hpp"
#include "world/indicators/SelectedEntityTargetNodeIndicator.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_world::kFrame;

/// One object of the shared seed bundle as the game makes it, under the game root, with the components the game
/// registers by name.
class SharedSeedTest : public testing_world::WorldFixture {
protected:
    // Templates name their components by text, so engine, model and world components are all
    // registered before a test instantiates anything.
    SharedSeedTest() {
        registry.RegisterEngineComponents();
        ModelComponents::Register(registry);
        WorldComponents::Register(registry);
    }

    // Gives null and records a failure both when the seed lacks the name and when its text does
    // not parse. The failure does not stop the test, so callers assert on the result before using
    // it.
    std::shared_ptr<engine::GameObject> Make(const std::string& name) {
        const auto text = seed.find(name);
        const auto found = text != seed.end() ? engine::Template::Parse(text->second, name) : nullptr;
        if (!found) {
            ADD_FAILURE() << "the shared seed has no object " << name;
            return nullptr;
        }
        return found->Instantiate(&root->GetGameObject(), registry);
    }
    // Runs whole frames until their summed time reaches the given seconds, so the real time may
    // run over by up to about a frame. Timing checks need to keep that much distance from the
    // moment they test.
    void RunSeconds(float seconds) {
        for (float run = 0.0f; run < seconds; run += kFrame) {
            engine.RunFrame(kFrame);
        }
    }
    /// Problems the templates left in the log (unknown parts, broken references, controller faults).
    [[nodiscard]] std::vector<std::string> Problems() const {
        // Returned as text rather than as a count, so that a comparison with an empty list prints
        // the offending lines when it fails.
        std::vector<std::string> problems;
        for (const auto& entry : log.Entries()) {
            if (entry.level >= engine::LogLevel::Warning) {
                problems.push_back(entry.sender + " => " + entry.message);
            }
        }
        return problems;
    }
    // Takes a child name or a slash-separated path such as "Model/Rig/Pick". Null means that
    // either the child or its renderer is absent.
    [[nodiscard]] static std::shared_ptr<engine::ShapeRenderer> LookOf(const engine::GameObject& object,
                                                                       const std::string& child) {
        const engine::GameObject* part = object.FindChild(child);
        return part ? part->GetComponent<engine::ShapeRenderer>() : nullptr;
    }

    engine::ComponentRegistry registry;
    // Read from disk again for each test, since every test gets a new fixture; const, so Make can
    // only look names up.
    const std::map<std::string, std::string, std::less<>> seed = testing_world::SharedSeedTemplates();
};

// What one marker of the seed must be. The kind is held as a predicate because a component type
// cannot itself be stored as a value.
struct MarkerCase {
    std::string name;
    std::function<bool(const engine::GameObject&)> isItsKind;
    engine::ShapeKind look;
    float side;
};

class SharedMarkerSeedTest : public SharedSeedTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(SharedMarkerSeedTest, MarkerIsItsKindWithAFlatSquareOnTheNode) {
    const auto marker = Make(GetParam().name);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(GetParam().isItsKind(*marker));
    const auto look = LookOf(*marker, "Look");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Kind(), GetParam().look);
    // Only x and z are compared: they span the ground, and the square has the same side along
    // both.
    EXPECT_FLOAT_EQ(look->Size().x, GetParam().side);
    EXPECT_FLOAT_EQ(look->Size().z, GetParam().side);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Turns a component type into a plain function, which MarkerCase can store as its predicate.
template <typename TKind>
bool Has(const engine::GameObject& object) {
    return object.GetComponent<TKind>() != nullptr;
}

// The seed name also becomes the test's suffix, so each name must be unique here and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Markers, SharedMarkerSeedTest,
    ::testing::Values(MarkerCase{"selected_entity_target_node_indicator", Has<SelectedEntityTargetNodeIndicator>,
                                 engine::ShapeKind::Quad, 0.95f},
                      MarkerCase{"mergeable_indicator", Has<MergeableIndicator>, engine::ShapeKind::Quad, 0.9f},
                      MarkerCase{"available_mining_indicator", Has<AvailableMiningNodeIndicator>,
                                 engine::ShapeKind::Quad, 0.9f},
                      MarkerCase{"merged_indicator", Has<MergedIndicator>, engine::ShapeKind::Quad, 0.9f}),
    [](const auto& info) { return info.param.name; });

TEST_F(SharedSeedTest, MiningMarkerArrowIsAShaftAheadOfItsPivot) {
    const auto marker = Make("available_mining_indicator");
    ASSERT_NE(marker, nullptr);
    const auto indicator = marker->GetComponent<AvailableMiningNodeIndicator>();
    ASSERT_NE(indicator->Arrow(), nullptr);
    // The work lies mostly toward -x from the marker. A shaft centred on its pivot would stay at x
    // = 0 however the arrow turned, so the x below -0.2 checked later shows both the turn and the
    // offset from the pivot.
    indicator->Show({0.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 0.5f});

    const auto shaft = LookOf(*indicator->Arrow(), "Shaft");
    ASSERT_NE(shaft, nullptr);
    EXPECT_FLOAT_EQ(shaft->Size().z, 0.6f);
    EXPECT_LT(shaft->GetTransform().Position().x, -0.2f) << "the shaft lies toward the work";
}

TEST_F(SharedSeedTest, EffectsPlayForTheirTimesWhenTaken) {
    const auto burst = Make("merged_indicator");
    const auto sparks = Make("agent_bubble_sparks");
    const auto debris = Make("stone_debris");
    ASSERT_TRUE(burst && sparks && debris);

    EXPECT_FLOAT_EQ(burst->GetComponent<engine::ParticleEffect>()->Lifetime(), 0.7f);
    // No frame has run since the object was made, so the effect must already be started by
    // instantiation itself.
    EXPECT_TRUE(burst->GetComponent<engine::ParticleEffect>()->IsPlaying());
    ASSERT_NE(sparks->GetComponent<AgentBubbleSparksVFXItem>(), nullptr);
    EXPECT_FLOAT_EQ(sparks->GetComponent<engine::ParticleEffect>()->Lifetime(), 1.0f);
    EXPECT_TRUE(sparks->GetComponent<engine::ParticleEffect>()->IsPlaying());
    ASSERT_NE(debris->GetComponent<PoolableItem>(), nullptr);
    EXPECT_FALSE(debris->GetComponent<engine::ParticleEffect>()->IsPlaying()) << "debris plays on each hit only";
    // The debris is made of two effects, one on the object and one on its single child.
    ASSERT_EQ(debris->GetChildren().size(), 1u);
    EXPECT_NE(debris->GetChildren().front()->GetComponent<engine::ParticleEffect>(), nullptr);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(SharedSeedTest, BubbleHasItsShellMinerAndNodeAsDirectChildren) {
    const auto bubble = Make("agent_bubble");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->GetComponent<AgentBubbleView>(), nullptr);
    const auto shell = LookOf(*bubble, "Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Kind(), engine::ShapeKind::Sphere);
    EXPECT_FLOAT_EQ(shell->Size().x, 0.8f);
    // An alpha below 1 keeps the shell see-through, so the miner inside it can be seen.
    EXPECT_LT(shell->GetColor().a, 1.0f);
    ASSERT_NE(LookOf(*bubble, "Miner"), nullptr);
    const engine::GameObject* node = bubble->FindChild("local_node");
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetComponent<LocalNode>(), nullptr);
    // The bubble covers just the node it stands on, so its local node sits at offset (0, 0).
    EXPECT_EQ(node->GetComponent<LocalNode>()->localNodeId, (Vector2Int{0, 0}));
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

class MinerSeedTest : public SharedSeedTest, public ::testing::WithParamInterface<int> {};

// Walks one miner through its poses on a running clock and counts the hits its animation raises.
// With a swing of 0.8 s and the hit at its half, hits are due about 0.4 s and 1.2 s after mining
// starts; the checks fall at about 0.35, 0.45 and 1.25 s, expecting 0, 1 and 2.
TEST_P(MinerSeedTest, MinerPosesDriveItsControllerAndEachSwingHitsOnce) {
    const auto miner = Make("miner level " + std::to_string(GetParam()));
    ASSERT_NE(miner, nullptr);
    const auto view = miner->GetComponent<AgentView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetAnimator(), nullptr);
    ASSERT_NE(view->Transmitter(), nullptr);
    ASSERT_NE(LookOf(*miner, "Model/Rig"), nullptr);
    ASSERT_NE(LookOf(*miner, "Model/Rig/Pick"), nullptr);
    ASSERT_NE(miner->FindChild("local_node"), nullptr);
    int hits = 0;
    // Set before the first pose, so a hit raised too early, while floating, would be counted as
    // well.
    view->Transmitter()->OnMiningHitAnimationEvent = [&hits] { ++hits; };

    view->FloatingAnimation();
    RunSeconds(0.1f);
    EXPECT_TRUE(view->GetAnimator()->IsInState("Floating"));
    view->MiningAnimation();
    RunSeconds(0.35f);
    EXPECT_TRUE(view->GetAnimator()->IsInState("Mining"));
    EXPECT_EQ(hits, 0) << "the pick lands halfway through its 0.8 s swing";
    RunSeconds(0.1f);
    EXPECT_EQ(hits, 1);
    // One full swing later exactly one more hit is due, which shows that the clip loops and does
    // not raise its event twice.
    RunSeconds(0.8f);
    EXPECT_EQ(hits, 2);
    view->MiningCompletedAnimation();
    RunSeconds(0.1f);
    EXPECT_TRUE(view->GetAnimator()->IsInState("Completed"));
    view->IdleAnimation();
    RunSeconds(0.1f);
    EXPECT_TRUE(view->GetAnimator()->IsInState("Idle"));
    // Still 2: neither the completed pose nor the idle pose raises a hit.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The end of the range is left out, so this covers levels 1 to 8.
INSTANTIATE_TEST_SUITE_P(Levels, MinerSeedTest, ::testing::Range(1, 9));

TEST_F(SharedSeedTest, MinersGrowFromGreyToGoldByLevel) {
    const auto first = Make("miner level 1");
    const auto last = Make("miner level 8");
    ASSERT_TRUE(first && last);
    const engine::Color grey = LookOf(*first, "Model/Rig")->GetColor();
    const engine::Color gold = LookOf(*last, "Model/Rig")->GetColor();
    // Equal red and blue stand for grey, while gold needs red to exceed blue by more than 0.5;
    // exact shades are left to the seed.
    EXPECT_FLOAT_EQ(grey.r, grey.b);
    EXPECT_GT(gold.r, gold.b + 0.5f);
}

}  // namespace
}  // namespace quarry

/*
 * Checks how playing and stopping a particle effect spread through a tree of objects, how long a
 * play lasts and what activation starts. The fixture builds the tree, and the tests then compare
 * play state and play counts at different depths. Time moves just through RunFrames, so a lifetime
 * can be checked to the exact frame.
 */
#include "engine/animation/ParticleEffect.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "AnimationTesting.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

using animation_test::kFrame;

class ParticleEffectTest : public testing::Test {
protected:
    void RunFrames(int count) { animation_test::RunFrames(engine, count); }

    engine::Engine engine;
    // The tree is burst, then Sparks, then Smoke, with Hidden beside Sparks. Each parent must be
    // declared before the children made from it.
    std::shared_ptr<engine::GameObject> burst = engine.GetScene().CreateGameObject("AgentBuyBurst");
    std::shared_ptr<engine::ParticleEffect> effect = burst->AddComponent<engine::ParticleEffect>();
    std::shared_ptr<engine::GameObject> sparks = burst->CreateChild("Sparks");
    std::shared_ptr<engine::ParticleEffect> sparksEffect = sparks->AddComponent<engine::ParticleEffect>();
    std::shared_ptr<engine::ParticleEffect> smokeEffect =
        sparks->CreateChild("Smoke")->AddComponent<engine::ParticleEffect>();
    std::shared_ptr<engine::GameObject> hidden = burst->CreateChild("Hidden");
    std::shared_ptr<engine::ParticleEffect> hiddenEffect = hidden->AddComponent<engine::ParticleEffect>();
};

TEST_F(ParticleEffectTest, PlayStartsTheEffectsBelowThatAreActiveUnlessToldNot) {
    hidden->SetActive(false);

    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(sparksEffect->IsPlaying());
    EXPECT_TRUE(smokeEffect->IsPlaying());
    EXPECT_FALSE(hiddenEffect->IsPlaying());
    EXPECT_EQ(hiddenEffect->PlayCount(), 0);

    // With false the call stays on this effect: its count goes to 2 while Smoke, two levels down,
    // stays at 1.
    effect->Play(false);
    EXPECT_EQ(effect->PlayCount(), 2);
    EXPECT_EQ(smokeEffect->PlayCount(), 1);

    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(smokeEffect->IsPlaying());
}

TEST_F(ParticleEffectTest, APlayRunsForItsLifetimeFromTheFrameItWasPlayedIn) {
    effect->SetLifetime(0.5f);
    RunFrames(10);
    EXPECT_EQ(effect->PlayedAt(), std::nullopt);

    effect->Play(false);
    EXPECT_EQ(effect->PlayedAt(), engine.GetClock().Time());
    // 0.5 s is 30 frames, so the effect still plays after 29 and has ended after one more.
    RunFrames(29);
    EXPECT_TRUE(effect->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play(false);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->PlayCount(), 2);
}

TEST_F(ParticleEffectTest, AnEffectThatPlaysOnActivationPlaysEachTimeItsObjectIsActivated) {
    burst->SetActive(false);
    sparksEffect->SetPlaysOnActivation(true);

    burst->SetActive(true);
    EXPECT_TRUE(sparksEffect->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    burst->SetActive(false);
    EXPECT_FALSE(sparksEffect->IsPlaying());
    burst->SetActive(true);

    EXPECT_EQ(sparksEffect->PlayCount(), 2);
    // Activation started Sparks alone: unlike Play(), it does not pass on to the effects below.
    EXPECT_EQ(smokeEffect->PlayCount(), 0);
}

}  // namespace

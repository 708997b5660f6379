/*
 * Checks how a pool hands out and takes back objects built from a template, and what it does with
 * keys and objects it cannot serve. A component on each coin counts how often it was taken and
 * returned, while the captured log shows the warnings and errors. The pool is built by an
 * injection binder, which needs the context view bound first; free objects wait under a container
 * of the pool's own.
 */
#include "framework/pool/ObjectPoolModel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/pool/BasePoolObject.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

using testing::ElementsAre;

namespace {

/// Writes down each time its object is taken or returned.
class CoinPickup final : public quarry::BasePoolObject {
public:
    // Counters rather than flags, so a test can tell one call from a repeated one.
    void OnGetFromPool() override { ++taken; }
    void OnReturnFromPool() override { ++returned; }
    int taken = 0;
    int returned = 0;
};

std::shared_ptr<const engine::Template> CoinTemplate() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    // The shared registry outlives a single test, and this runs in several, so the type is
    // registered only the first time.
    if (!registry.Has("CoinPickup")) {
        registry.Register<CoinPickup>("CoinPickup");
    }
    return engine::Template::Parse(R"({"name": "coin", "components": [{"type": "CoinPickup"}]})", "coin");
}

class ObjectPoolModelTest : public testing::Test {
protected:
    ObjectPoolModelTest() {
        // Bound before Instantiate, because the pool is injected as it is built.
        binder.Bind<engine::GameObject>().ToName(quarry::CONTEXT_VIEW).ToValue(root);
        pool = binder.Instantiate<quarry::ObjectPoolModel>();
    }

    // Free objects are children of the container, so this falls when one is taken under another
    // parent: one pooled and one taken there gives 0.
    [[nodiscard]] std::size_t FreeUnderContainer() const { return pool->Container()->ChildCount(); }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    toolkit::InjectionBinder binder;
    std::shared_ptr<quarry::ObjectPoolModel> pool;
};

TEST_F(ObjectPoolModelTest, TakingMoreThanWasPooledWarnsAndMakesAnotherObject) {
    pool->Pool("coin", CoinTemplate(), 2);

    const auto first = pool->Get("coin", false);
    const auto second = pool->Get("coin", false);
    // Two were pooled and two taken, so no warning is due yet; the next call is the first the pool
    // cannot meet from its stock.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Warning), 0u);
    const auto third = pool->Get("coin", false);

    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "ObjectPoolModel => Not enough object in pool with key coin. Instantiating."));
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_TRUE(third->IsActiveSelf());
    EXPECT_EQ(third->GetName(), "coin");
    EXPECT_EQ(third->GetComponent<CoinPickup>()->taken, 1);
}

TEST_F(ObjectPoolModelTest, ReturningAnObjectTwiceQueuesItOnce) {
    pool->Pool("coin", CoinTemplate(), 1);
    const auto coin = pool->Get("coin", false);

    pool->Return(*coin);
    // Must be ignored: the counter stays at 1, and the object must not be queued a second time.
    pool->Return(*coin);

    EXPECT_EQ(coin->GetComponent<CoinPickup>()->returned, 1);
    EXPECT_EQ(pool->Get("coin", false), coin);
    // The line above emptied the queue. Had the coin been queued twice, this call would hand out
    // the same object to a second user.
    EXPECT_NE(pool->Get("coin", false), coin) << "no second copy of it waited";
    EXPECT_TRUE(log.Contains("Not enough object in pool with key coin"));
}

TEST_F(ObjectPoolModelTest, AnObjectUnderAnInactiveParentIsTakenBack) {
    pool->Pool("coin", CoinTemplate(), 1);
    const auto chest = engine.GetScene().CreateGameObject("Chest");
    const auto coin = pool->Get("coin", *chest);
    // The coin is now inactive through its parent alone. Return must not take that for the state
    // of an object already back in the pool.
    chest->SetActive(false);

    pool->Return(*coin);

    EXPECT_EQ(coin->GetParent(), pool->Container().get());
    EXPECT_FALSE(coin->IsActiveSelf());
    EXPECT_EQ(coin->GetComponent<CoinPickup>()->returned, 1);
    EXPECT_EQ(pool->Get("coin", false), coin);
}

TEST_F(ObjectPoolModelTest, AnObjectTakenUnderAParentIsToldOnceItIsThere) {
    pool->Pool("coin", CoinTemplate(), 1);
    const auto chest = engine.GetScene().CreateGameObject("Chest");

    const auto coin = pool->Get("coin", *chest);

    // The component's hook has run once, and the coin has left the container for the chest.
    EXPECT_EQ(coin->GetParent(), chest.get());
    EXPECT_EQ(coin->GetComponent<CoinPickup>()->taken, 1);
    EXPECT_EQ(FreeUnderContainer(), 0u);
}

TEST_F(ObjectPoolModelTest, ObjectsWithoutAPooledComponentAreRefused) {
    // The template names no components, so its objects carry nothing the pool could tell about
    // being taken or returned.
    const auto plain = engine::Template::Parse(R"({"name": "rock"})", "rock");
    pool->Pool("rock", plain, 2);
    const auto stray = engine.GetScene().CreateGameObject("Stray");
    pool->Return(*stray);

    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "ObjectPoolModel => You cant create rock. IPoolable class is missing"));
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "ObjectPoolModel => You cant destroy Stray. IPoolable class is missing"));
    // A refused key leaves no entry behind, so it then behaves like a key that was not pooled at
    // all and gives null.
    EXPECT_FALSE(pool->Has("rock"));
    EXPECT_EQ(pool->Get("rock", false), nullptr);
}

TEST_F(ObjectPoolModelTest, AKeyNeverPooledGivesNothing) {
    EXPECT_EQ(pool->Get("gem", false), nullptr);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning, "ObjectPoolModel => Not object in pool with key gem"));
}

TEST_F(ObjectPoolModelTest, TheContainerOutlivesAChangeOfScene) {
    pool->Pool("coin", CoinTemplate(), 2);

    engine.GetScene().Unload();
    // The frame lets the destruction asked for by Unload take place before the container is looked
    // at.
    engine.RunFrame(1.0f / 60.0f);

    EXPECT_FALSE(pool->Container()->IsMarkedForDestruction());
    EXPECT_EQ(FreeUnderContainer(), 2u);
}

}  // namespace

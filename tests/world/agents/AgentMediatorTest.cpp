/*
 * Tests the mediator between a miner's view and the agent signals. The fixture swaps the pool for
 * a double that records what is taken and released, then places a miner and a gate on the grid.
 * Assigning the miner makes the mediator take a debris effect, which plays on hits reported by the
 * animator transmitter and goes back on unassignment or removal. The last test goes the other way,
 * from input on the view to signals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ParticleEffect.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/Transform.hpp"
#include "model/grid/Node.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "world/agents/AgentMediator.hpp"
#include "world/agents/AgentView.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_world::kFrame;

/// A pooled debris effect: an object with a particle effect and one child effect.
class TestDebris final : public engine::Component, public virtual pool::IPoolable {
public:
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return GetGameObject().GetTransform(); }
    [[nodiscard]] const std::string& PoolKey() const override { return key; }
    void SetPoolKey(std::string newKey) override { key = std::move(newKey); }
    // Only the active flag changes with the pool, so play counts survive a release and can still
    // be read.
    void OnGetFromPool() override { GetGameObject().SetActive(true); }
    void OnReturnFromPool() override { GetGameObject().SetActive(false); }

private:
    std::string key;
};

/// Hands out a new debris effect for every "stone_debris" asked (unless told it has none) and takes items back.
class DebrisPool final : public IPoolListModel {
public:
    explicit DebrisPool(engine::Scene& scene) : scene(scene) {}

    // Each successful call builds a new object instead of reusing a released one, so the size of
    // taken is the number of effects handed out.
    [[nodiscard]] std::shared_ptr<pool::IPoolable> GetPoolItem(std::string_view itemKey, AssetBundleType /*type*/,
                                                               const PoolItemType& /*itemType*/) override {
        if (!hasDebris || itemKey != AgentMediator::kMiningVFXKey) {
            return nullptr;
        }
        const auto object = scene.CreateGameObject("stone_debris");
        object->AddComponent<engine::ParticleEffect>();
        // The child effect lets a test see that playing reaches the whole hierarchy and not only
        // the root.
        object->CreateChild("chips")->AddComponent<engine::ParticleEffect>();
        auto item = object->AddComponent<TestDebris>();
        item->OnGetFromPool();
        taken.push_back(item);
        return item;
    }
    void ReleasePoolItem(const std::shared_ptr<engine::Object>& item) override {
        // Recorded before the cast, so items that are not poolable are listed as well, in the
        // order of release.
        released.push_back(item);
        if (const auto poolable = std::dynamic_pointer_cast<pool::IPoolable>(item)) {
            poolable->OnReturnFromPool();
        }
    }
    void Initialize() override {}

    bool hasDebris = true;
    std::vector<std::shared_ptr<TestDebris>> taken;
    std::vector<std::shared_ptr<engine::Object>> released;

private:
    // Held by reference, so the scene must outlive this pool.
    engine::Scene& scene;
};

/// A registered miner with its mediator on node (1, 1) and a gate on (3, 1) it can be assigned to.
class AgentMediatorTest : public testing_world::WorldFixture {
protected:
    // The order counts. The pool and the mediator are bound before the view exists, so the
    // mediator made for it gets this pool. The view receives its runtime id and transmitter before
    // it is initialized, and the gate is made once the entities are set up.
    AgentMediatorTest() {
        // The fixture's own binding has to go before the same interface is bound to the double.
        Context().injectionBinder->Unbind<IPoolListModel>();
        Context().injectionBinder->Bind<IPoolListModel>().ToValue(debrisPool);
        Mediation().Bind<AgentView>().To<AgentMediator>();
        runtimeVO = Place<PlayerAgentData>(*agents, "miner", {1, 1});
        view = MakeView<AgentView>("miner", {1, 1});
        // The id ties the view to its record: signals name an agent by record or id, and the view
        // has to be recognized by it.
        view->SetRuntimeId(runtimeVO->RuntimeId());
        transmitter = view->GetGameObject().CreateChild("Model")->AddComponent<AgentAnimatorEventsTransmitter>();
        view->SetTransmitter(transmitter);
        view->Initialize();
        gridSignals->InitEntity.Dispatch();
        gate = MakeGate({3, 1});
    }

    [[nodiscard]] std::shared_ptr<AgentMediator> Mediator() const {
        return view->GetGameObject().GetComponent<AgentMediator>();
    }
    // Assign passes the records of both sides, while UnAssign passes only their ids.
    void Assign() { agentSignals->Assign.Dispatch(runtimeVO, gate.runtimeVO); }
    void UnAssign() { agentSignals->UnAssign.Dispatch(runtimeVO->RuntimeId(), gate.runtimeVO->RuntimeId()); }
    void Hit() { transmitter->OnMessage(AgentAnimatorEventsTransmitter::kMiningHitMessage); }

    // Initialized before the constructor body runs, which binds it; the engine it needs comes from
    // the base fixture and is built earlier still.
    std::shared_ptr<DebrisPool> debrisPool = std::make_shared<DebrisPool>(engine.GetScene());
    std::shared_ptr<AgentRuntimeVO> runtimeVO;
    std::shared_ptr<AgentView> view;
    std::shared_ptr<AgentAnimatorEventsTransmitter> transmitter;
    PlacedGate gate;
};

TEST_F(AgentMediatorTest, AssignedMinerHoldsOneDebrisEffectAtItsFeetAndPlaysItOnEveryHit) {
    Assign();
    ASSERT_EQ(debrisPool->taken.size(), 1u);
    const auto& debris = debrisPool->taken.front();
    // Parented to the miner with a zero local position, the effect moves along with it.
    EXPECT_EQ(debris->GetGameObject().GetParent(), &view->GetGameObject());
    EXPECT_EQ(debris->transform().LocalPosition(), (engine::Vector3{}));

    Hit();
    Hit();
    const auto effect = debris->GetGameObject().GetComponent<engine::ParticleEffect>();
    EXPECT_EQ(effect->PlayCount(), 2);
    EXPECT_EQ(debris->GetGameObject().FindChild("chips")->GetComponent<engine::ParticleEffect>()->PlayCount(), 2);

    // Assigning again while the effect is held must not take another, since only one would be
    // returned later.
    Assign();
    EXPECT_EQ(debrisPool->taken.size(), 1u);

    UnAssign();
    EXPECT_EQ(debrisPool->released, std::vector<std::shared_ptr<engine::Object>>{debris});
    // A hit after the return must not play an effect that now belongs to the pool, so the count
    // stays at 2.
    Hit();
    EXPECT_EQ(effect->PlayCount(), 2);
}

TEST_F(AgentMediatorTest, NoDebrisTemplateMeansNoEffectAndHitsDoNothing) {
    // The pool now answers null; the mediator has to keep that as no effect and get through a hit
    // without one.
    debrisPool->hasDebris = false;
    Assign();
    Hit();
    EXPECT_EQ(Mediator()->MiningVFX(), nullptr);
}

TEST_F(AgentMediatorTest, RemovedMinerGoesBackToThePoolWithItsEffect) {
    Assign();
    const auto debris = debrisPool->taken.front();
    agentSignals->Removed.Dispatch(runtimeVO);

    ASSERT_EQ(debrisPool->released.size(), 2u);
    // The view is released first and its debris second, so the effect is still returned after its
    // miner has gone back.
    EXPECT_EQ(debrisPool->released.front(), std::shared_ptr<engine::Object>(view));
    EXPECT_EQ(debrisPool->released.back(), std::shared_ptr<engine::Object>(debris));
}

TEST_F(AgentMediatorTest, PickUpFloatsAndDragAndReleaseGlideRaiseTheAgentSignals) {
    std::vector<engine::Vector3> dragged;
    std::vector<engine::Vector3> moved;
    const toolkit::Connection onDragging = agentSignals->Dragging.AddListener(
        [&](const std::shared_ptr<IEntityRuntimeVO>&, engine::Vector3 point) { dragged.push_back(point); });
    const toolkit::Connection onMoving = agentSignals->PositionChanging.AddListener(
        [&](const std::shared_ptr<IEntityRuntimeVO>& agent, engine::Vector3 point) {
            EXPECT_EQ(agent, runtimeVO);
            moved.push_back(point);
        });

    view->Select();
    // The pick-up and one small drag together raise each signal exactly once.
    view->Drag(view->GetTransform().Position() + engine::Vector3{0.1f, 0.0f, 0.0f});
    EXPECT_EQ(dragged.size(), 1u);
    EXPECT_EQ(moved.size(), 1u);

    // The miner is released over its own node, so it glides back to where it started.
    view->Release(grid->GetNode(Vector2Int{1, 1}));
    for (int frame = 0; frame < 15; ++frame) {
        engine.RunFrame(kFrame);
    }
    // One of these came from the drag, so at least five are steps of the glide; a jump straight to
    // the node would give fewer.
    EXPECT_GT(moved.size(), 5u);
    // The glide must end exactly on the node's center, not merely close to it.
    EXPECT_EQ(view->GetTransform().Position(), grid->GetNode(Vector2Int{1, 1})->center);
}

}  // namespace
}  // namespace quarry

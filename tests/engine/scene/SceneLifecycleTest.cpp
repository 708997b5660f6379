/*
 * Runs a real engine frame by frame and checks the exact order of component hooks while objects
 * are created, switched on and off, moved and destroyed. Recorders append lines such as "A.Awake"
 * to a shared journal; a test acts on the scene, then compares the journal with a list. Lines from
 * the set-up have to be dropped before the step under test, or they would turn up in the
 * comparison. The parameterized part makes a recorder edit the hierarchy from inside a hook, while
 * the scene is still walking the children.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/HookRecorder.hpp"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::HookRecorder;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The members are public because the scenario lambdas reach them through a SceneLifecycleTest
// reference, which protected access would not allow from a test's own subclass.
class SceneLifecycleTest : public testing::Test {
public:
    std::shared_ptr<HookRecorder> Add(engine::GameObject& object, const std::string& label) {
        return object.AddComponent<HookRecorder>(label, journal);
    }
    // Hands over the lines so far and leaves an empty vector in the same place, so the next call
    // returns only later lines.
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

struct Scenario {
    const char* name;
    // Does the set-up as well as the step under test, and may hold expectations of its own.
    std::function<void(SceneLifecycleTest&)> act;
    // The whole journal after act, in order; lines that act took out itself do not count.
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(SceneLifecycleTest, ScenarioTable) {
    // Fixed steps are switched off so that each frame reads Start, Update, LateUpdate.
    const std::vector<Scenario> scenarios{
        {"created active: Awake and OnEnable at once, Start before the first Update",
         [](SceneLifecycleTest& t) {
             auto object = t.scene.CreateGameObject("a");
             t.Add(*object, "A");
             t.engine.RunFrame(kFrame);
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"created inactive: nothing until activated",
         [](SceneLifecycleTest& t) {
             auto object = t.scene.CreateGameObject("a");
             // Comes before the recorder is added; on an active object the recorder would wake at
             // once.
             object->SetActive(false);
             t.Add(*object, "A");
             t.engine.RunFrame(kFrame);
             // A marker in the journal: nothing stands before it in the expected list, so the
             // frame above ran no hook.
             t.journal->push_back("-- activate");
             object->SetActive(true);
             t.engine.RunFrame(kFrame);
         },
         {"-- activate", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"disabled component: Awake only; enabling runs OnEnable, Start comes in the next frame",
         [](SceneLifecycleTest& t) {
             auto object = t.scene.CreateGameObject("a");
             // Built by hand so that it is already disabled when attached; with Add, OnEnable
             // would run straight away.
             auto component = std::make_shared<HookRecorder>("A", t.journal);
             component->SetEnabled(false);
             object->AttachComponent(component);
             // Adds no line: Awake came with the attach, and a disabled component gets neither
             // Start nor Update.
             t.engine.RunFrame(kFrame);
             component->SetEnabled(true);
             t.engine.RunFrame(kFrame);
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"deactivating a parent disables the components below it",
         [](SceneLifecycleTest& t) {
             auto parent = t.scene.CreateGameObject("parent");
             auto child = parent->CreateChild("child");
             t.Add(*parent, "P");
             t.Add(*child, "C");
             t.Take();
             parent->SetActive(false);
             // Neither recorder has had a frame before, so a Start or Update line here would mean
             // that inactive components still run.
             t.engine.RunFrame(kFrame);
             EXPECT_FALSE(child->IsActiveInHierarchy());
             EXPECT_TRUE(child->IsActiveSelf());
         },
         {"P.OnDisable", "C.OnDisable"}},
        {"destroyed during another component's Update: no more hooks, then OnDisable and OnDestroy at frame end",
         [](SceneLifecycleTest& t) {
             auto first = t.scene.CreateGameObject("first");
             auto second = t.scene.CreateGameObject("second");
             auto killer = t.Add(*first, "A");
             t.Add(*second, "B");
             t.engine.RunFrame(kFrame);
             t.Take();
             // A updates before B, so B is marked before its own turn and its Update and
             // LateUpdate are missing from the list.
             killer->onUpdate = [&t, second] { t.scene.Destroy(*second); };
             t.engine.RunFrame(kFrame);
         },
         {"A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}},
        {"created during Update: Awake and OnEnable at once, Start and first Update next frame",
         [](SceneLifecycleTest& t) {
             auto first = t.scene.CreateGameObject("first");
             auto spawner = t.Add(*first, "A");
             t.engine.RunFrame(kFrame);
             t.Take();
             // The flag lives in the mutable lambda and lets only the first call through; the
             // second recorded frame runs this hook again and would otherwise create another
             // object.
             spawner->onUpdate = [&t, spawned = false]() mutable {
                 if (!std::exchange(spawned, true)) {
                     t.Add(*t.scene.CreateGameObject("late"), "N");
                 }
             };
             t.engine.RunFrame(kFrame);
             // Splits the two frames: N wakes inside A's Update, but its Start stands after the
             // marker.
             t.journal->push_back("-- next frame");
             t.engine.RunFrame(kFrame);
         },
         {"A.Update", "N.Awake", "N.OnEnable", "A.LateUpdate", "-- next frame", "N.Start", "A.Update", "N.Update",
          "A.LateUpdate", "N.LateUpdate"}},
        {"a creation batch wakes every object before any of them starts, parent before children",
         [](SceneLifecycleTest& t) {
             engine::ObjectDescription description;
             description.name = "root";
             // A description holds functions that are run on the new object, so the batch can use
             // Add and write to the same journal.
             description.components.push_back([&t](engine::GameObject& o) { t.Add(o, "R"); });
             engine::ObjectDescription child;
             child.name = "child";
             child.components.push_back([&t](engine::GameObject& o) { t.Add(o, "C"); });
             description.children.push_back(child);
             t.scene.Instantiate(description);
             t.journal->push_back("-- frame");
             t.engine.RunFrame(kFrame);
         },
         {"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable", "-- frame", "R.Start", "C.Start", "R.Update", "C.Update",
          "R.LateUpdate", "C.LateUpdate"}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // All scenarios share one engine, so the objects of the one before are marked here and
        // removed by the frame that follows.
        engine::Engine::Current().GetScene().DestroyAll();
        engine.RunFrame(kFrame);
        engine.GetClock().SetFixedDeltaTime(0.0f);
        Take();
        scenario.act(*this);
        EXPECT_THAT(Take(), ElementsAreArray(scenario.expected));
    }
}

// Destroy only marks the object. Until the sweep in the next frame, searches from the root
// downwards or for its name find nothing, but a child can still walk up to it.
TEST_F(SceneLifecycleTest, DestroyedObjectIsSkippedByLookupsButNotByParentTraversal) {
    auto root = scene.CreateGameObject("root");
    auto rootComponent = Add(*root, "R");
    auto child = root->CreateChild("child");
    auto childComponent = Add(*child, "C");

    scene.Destroy(*root);

    EXPECT_EQ(root->GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<HookRecorder>(true), nullptr);
    EXPECT_THAT(root->GetChildren(), IsEmpty());
    EXPECT_EQ(scene.FindRoot("root"), nullptr);
    // The search starts at the child itself and still returns its own recorder, although the tree
    // is dying.
    EXPECT_EQ(child->GetComponentInParent<HookRecorder>(), childComponent);
    EXPECT_EQ(child->GetParent(), root.get());
    EXPECT_EQ(childComponent->GetGameObject().GetName(), "child");  // memory stays valid until the sweep

    // Drops the creation lines; had Destroy run its hooks at once, they would be lost here and the
    // list below would not match.
    Take();
    engine.RunFrame(kFrame);
    // An object gets both of its closing hooks before the walk goes on to its child.
    EXPECT_THAT(Take(), ElementsAre("R.OnDisable", "R.OnDestroy", "C.OnDisable", "C.OnDestroy"));
}

TEST_F(SceneLifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto object = scene.CreateGameObject("a");
    auto doomed = Add(*object, "A");
    auto kept = Add(*object, "B");
    scene.Destroy(*doomed);
    // A was added first, so getting B shows that a marked component is skipped before any frame
    // has run.
    EXPECT_EQ(object->GetComponent<HookRecorder>(), kept);
    engine.RunFrame(kFrame);
    EXPECT_EQ(object->GetComponents<HookRecorder>().size(), 1u);
    EXPECT_FALSE(doomed->IsActiveAndEnabled());
}

TEST_F(SceneLifecycleTest, AComponentDestroyedBeforeItsObjectLeavesTheObjectSomeoneStillHolds) {
    // A pooled item's object outlives the scene in its pool; a component it lost must not stay on it.
    auto pool = scene.CreateGameObject("pool");
    const std::shared_ptr<engine::GameObject> object = pool->CreateChild("pooled");
    auto doomed = Add(*object, "A");
    // Watches the component without keeping it alive, so its expiry proves that nothing holds it
    // any more.
    const std::weak_ptr<HookRecorder> watched = doomed;
    scene.Destroy(*doomed);
    doomed.reset();
    // Marks the whole tree after the component was marked on its own, so the next sweep meets
    // both.
    scene.DestroyAll();
    engine.RunFrame(kFrame);

    EXPECT_TRUE(object->GetComponents<HookRecorder>().empty());
    EXPECT_TRUE(watched.expired());
}

TEST_F(SceneLifecycleTest, StartRunsBeforeTheFirstFixedUpdate) {
    auto object = scene.CreateGameObject("a");
    Add(*object, "A");
    Take();
    // Half a frame long, so the second frame shows two FixedUpdate lines before its Update; the
    // first shows none.
    engine.GetClock().SetFixedDeltaTime(kFrame / 2);
    engine.RunFrame(kFrame);  // the new component is not started when this frame's fixed steps run
    engine.RunFrame(kFrame);
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.FixedUpdate", "A.FixedUpdate", "A.Update",
                                    "A.LateUpdate"));
}

TEST_F(SceneLifecycleTest, UnloadKeepsObjectsThatSurviveASceneChange) {
    auto kept = scene.CreateGameObject("kept");
    kept->SetSurvivesSceneChange(true);
    scene.CreateGameObject("dropped");
    scene.Unload();
    engine.RunFrame(kFrame);
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    EXPECT_EQ(scene.RootObjects()[0]->GetName(), "kept");
}

TEST_F(SceneLifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    auto inactive = scene.CreateGameObject("inactive");
    inactive->SetActive(false);
    auto mover = scene.CreateGameObject("mover");
    Add(*mover, "M");
    Take();
    mover->SetParent(inactive.get());
    EXPECT_THAT(Take(), ElementsAre("M.OnDisable"));
    // A null parent makes the object a root again, active by its own flag. It has woken before, so
    // no second Awake appears.
    mover->SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("M.OnEnable"));
}

TEST_F(SceneLifecycleTest, AChildMovedOutFromUnderADyingParentLivesOn) {
    struct Case {
        const char* name;
        bool ownDestroy;
        // Marks the new parent too, before the child is moved there.
        bool ontoDyingParent;
        bool spared;
    };
    const Case cases[] = {
        {"onto a parent that stays: spared", false, false, true},
        {"destroyed on its own as well: still destroyed", true, false, false},
        {"onto another dying parent: destroyed with it", false, true, false},
    };
    engine.GetClock().SetFixedDeltaTime(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dying = scene.CreateGameObject("dying");
        auto other = scene.CreateGameObject("other");
        auto child = dying->CreateChild("child");
        auto grandchild = child->CreateChild("grandchild");
        auto component = Add(*grandchild, "G");
        // Gives G its Start, so that a spared recorder logs just Update and LateUpdate in the
        // frame under test.
        engine.RunFrame(kFrame);
        Take();

        scene.Destroy(*dying);
        if (c.ownDestroy) {
            scene.Destroy(*component);
        }
        if (c.ontoDyingParent) {
            scene.Destroy(*other);
        }
        // Comes after the marks and before the frame that sweeps them. A mark inherited from the
        // old parent is lifted if the new parent stays; one set on the component itself remains.
        child->SetParent(other.get());
        engine.RunFrame(kFrame);

        // True in the third case only. In the second just the component was marked, so the child
        // object moves out unmarked: !false && !true gives false.
        EXPECT_EQ(child->IsMarkedForDestruction(), !c.spared && !c.ownDestroy);
        EXPECT_EQ(child->GetComponentInChildren<HookRecorder>() == component, c.spared);
        if (c.spared) {
            EXPECT_THAT(Take(), ElementsAre("G.Update", "G.LateUpdate"));
            EXPECT_THAT(other->GetChildren(), ElementsAre(child.get()));
        } else {
            EXPECT_THAT(Take(), ElementsAre("G.OnDisable", "G.OnDestroy"));
        }
        // Clears the case away; a spared child goes with its new parent.
        scene.Destroy(*other);
        engine.RunFrame(kFrame);
        Take();
    }
}

TEST_F(SceneLifecycleTest, FirstAndLastSiblingReorderTheChildren) {
    auto parent = scene.CreateGameObject("parent");
    auto a = parent->CreateChild("a");
    auto b = parent->CreateChild("b");
    auto c = parent->CreateChild("c");

    c->SetAsFirstSibling();
    EXPECT_THAT(parent->GetChildren(), ElementsAre(c.get(), a.get(), b.get()));
    // From c, a, b the two calls give a, b, c and then b, c, a.
    c->SetAsLastSibling();
    a->SetAsLastSibling();
    EXPECT_THAT(parent->GetChildren(), ElementsAre(b.get(), c.get(), a.get()));
    // A root has no parent whose list could be reordered; the call has to leave it a root.
    parent->SetAsFirstSibling();
    EXPECT_EQ(parent->GetParent(), nullptr);
}

namespace {

/// Records its hooks like HookRecorder and runs a chosen edit of the hierarchy inside Awake, OnDisable or OnDestroy.
class EditingRecorder final : public HookRecorder {
public:
    using HookRecorder::HookRecorder;

    // An empty function means no edit in that hook.
    std::function<void()> onAwake;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void Awake() override {
        // Recorded before the edit runs, so that lines the edit causes come after the hook that
        // caused them.
        HookRecorder::Awake();
        Run(onAwake);
    }
    void OnDisable() override {
        HookRecorder::OnDisable();
        Run(onDisable);
    }
    void OnDestroy() override {
        HookRecorder::OnDestroy();
        Run(onDestroy);
    }

private:
    static void Run(const std::function<void()>& edit) {
        if (edit) {
            edit();
        }
    }
};

enum class Walk : std::uint8_t { Activate = 0, Deactivate = 1, Destroy = 2 };

/// A parent with children A, B and C, each with a recorder, and an inactive shelf to move objects onto.
struct Family {
    Family(engine::Scene& scene, bool isParentActive) : scene(scene) {
        // Set before the children exist: under an inactive parent the recorders do not wake here,
        // and Awake is left for the walk.
        parent->SetActive(isParentActive);
        for (std::size_t i = 0; i < kLabels.size(); ++i) {
            children[i] = parent->CreateChild(kLabels[i]);
            recorders[i] = children[i]->AddComponent<EditingRecorder>(kLabels[i], journal);
        }
        shelf->SetActive(false);
        journal->clear();
    }

    static constexpr std::array<const char*, 3> kLabels{"A", "B", "C"};

    // Declared before the objects, because their initialisers below use it and members are
    // initialised in declaration order.
    engine::Scene& scene;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<engine::GameObject> parent = scene.CreateGameObject("parent");
    std::shared_ptr<engine::GameObject> shelf = scene.CreateGameObject("shelf");
    std::array<std::shared_ptr<engine::GameObject>, 3> children;
    std::array<std::shared_ptr<EditingRecorder>, 3> recorders;
};

struct WalkCase {
    // Ends up in the test's name, so only letters, digits and underscores will do.
    const char* name;
    Walk walk;
    // Runs before the walk and plants a function in a recorder, to go off in the middle of it.
    std::function<void(Family&)> edit;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const WalkCase& walkCase, std::ostream* out) {
    *out << walkCase.name;
}

class SceneWalkTest : public testing::TestWithParam<WalkCase> {
protected:
    void RunWalk() {
        switch (GetParam().walk) {
            case Walk::Activate:
                family.parent->SetActive(true);
                break;
            case Walk::Deactivate:
                family.parent->SetActive(false);
                break;
            case Walk::Destroy:
                engine.GetScene().Destroy(*family.parent);
                // Switching a parent runs the hooks at once; destruction runs them only in the
                // frame's sweep.
                engine.RunFrame(kFrame);
                break;
        }
    }

    engine::Engine engine;
    /// An activation walk starts from an inactive parent.
    Family family{engine.GetScene(), GetParam().walk != Walk::Activate};
};

TEST_P(SceneWalkTest, EveryChildThatStaysGetsItsHooksOnce) {
    GetParam().edit(family);

    RunWalk();

    EXPECT_THAT(*family.journal, ElementsAreArray(GetParam().expected));
}
// The edits move or add children while the parent's walk is under way. A walk by plain index would
// slip: once A leaves slot 0, B moves to slot 0 and C to slot 1, so going on to slot 1 would miss
// B.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneWalkTest,
    testing::Values(
        WalkCase{"awake_moves_its_own_object_away",
                 Walk::Activate,
                 [](Family& f) { f.recorders[0]->onAwake = [&f] { f.children[0]->SetParent(nullptr); }; },
                 {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}},
        WalkCase{"awake_moves_an_earlier_sibling_away",
                 Walk::Activate,
                 [](Family& f) { f.recorders[1]->onAwake = [&f] { f.children[0]->SetParent(nullptr); }; },
                 {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}},
        WalkCase{"on_disable_moves_its_own_object_onto_the_shelf",
                 Walk::Deactivate,
                 [](Family& f) { f.recorders[0]->onDisable = [&f] { f.children[0]->SetParent(f.shelf.get()); }; },
                 {"A.OnDisable", "B.OnDisable", "C.OnDisable"}},
        WalkCase{"on_destroy_takes_an_earlier_sibling_as_its_child",
                 Walk::Destroy,
                 [](Family& f) { f.recorders[1]->onDestroy = [&f] { f.children[0]->SetParent(f.children[1].get()); }; },
                 {"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy"}},
        WalkCase{"on_destroy_adds_a_child_to_the_dying_parent",
                 Walk::Destroy,
                 [](Family& f) {
                     // N is born under a dying parent: it wakes at once, then gets its closing
                     // hooks in the same sweep, after C.
                     f.recorders[0]->onDestroy = [&f] {
                         f.parent->CreateChild("late")->AddComponent<HookRecorder>("N", f.journal);
                     };
                 },
                 {"A.OnDisable", "A.OnDestroy", "N.Awake", "N.OnEnable", "B.OnDisable", "B.OnDestroy", "C.OnDisable",
                  "C.OnDestroy", "N.OnDisable", "N.OnDestroy"}},
        WalkCase{"on_destroy_moves_a_later_sibling_out_to_live_on",
                 Walk::Destroy,
                 [](Family& f) {
                     // The shelf is active here, so the spared B is not disabled by the move and
                     // leaves no line at all.
                     f.shelf->SetActive(true);
                     // B is marked through its parent but not yet reached when A's OnDestroy moves
                     // it out.
                     f.recorders[0]->onDestroy = [&f] { f.children[1]->SetParent(f.shelf.get()); };
                 },
                 {"A.OnDisable", "A.OnDestroy", "C.OnDisable", "C.OnDestroy"}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how a view gains and loses mediators that are plain objects, by comparing the order in
 * which the mediator's hooks write to a journal. The fixture binds one view type to one mediator
 * type in a context root; each test then adds a view below that root, drives it through disabling,
 * destruction or registration by hand, and compares the lines. The hooks reach the journal through
 * a namespace-level pointer, so the fixture sets it before any view exists.
 */
#include "framework/mediation/MediatorLite.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/mediation/MVCView.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/ScopedRuntime.hpp"
#include "toolkit/Signal.hpp"

namespace {

using testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

class LanternView final : public quarry::MVCView {
public:
    toolkit::Signal<> lit;
};

// The binder creates the mediators, so a test cannot hand them a journal; the fixture points this
// at its own one and clears it in its destructor.
std::vector<std::string>* currentJournal = nullptr;

/// A plain-object mediator that writes its hooks and each time its lantern is lit.
class LanternMediator final : public quarry::MediatorLite {
public:
    void Inject(toolkit::Injector& injector) override {
        MediatorLite::Inject(injector);
        injector.Get(view);
    }
    void PreRegister() override { currentJournal->push_back("PreRegister"); }
    void OnRegister() override {
        MediatorLite::OnRegister();
        // Subscribed again at each registration. A dispatch after OnRemove is expected to write
        // nothing, so a view disabled and enabled again gives one "lit" per dispatch, not two.
        Listen(view->lit, &LanternMediator::OnLit);
        // The root's name goes into the line, so a mediator without its context view would show as
        // a bare "OnRegister".
        currentJournal->push_back(contextView() ? "OnRegister in " + contextView()->GetName() : "OnRegister");
    }
    void OnRemove() override {
        MediatorLite::OnRemove();
        currentJournal->push_back("OnRemove");
    }

    std::shared_ptr<LanternView> view;

private:
    void OnLit() { currentJournal->push_back("lit"); }
};

using Root = quarry::MVCContextRoot<quarry::MVCContext>;

class MediatorLiteTest : public testing::Test {
protected:
    MediatorLiteTest() {
        currentJournal = &journal;
        // The same mediator type is named twice on purpose: the first test expects one set of
        // hooks, so a repeated binding must not add a second mediator.
        root->context()->mediationBinder->Bind<LanternView>().To<LanternMediator>().To<LanternMediator>();
    }
    ~MediatorLiteTest() override { currentJournal = nullptr; }

    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    std::vector<std::string> journal;
    // Members are initialised in the order of declaration, so this must stay below the engine it
    // is created from.
    std::shared_ptr<Root> root = engine.GetScene().CreateGameObject("MineRoot")->AddComponent<Root>();
};

TEST_F(MediatorLiteTest, AViewGetsOnePlainMediatorInjectedWithItAndItsContextRoot) {
    const auto view = root->GetGameObject().CreateChild("Lantern")->AddComponent<LanternView>();

    view->lit.Dispatch();

    EXPECT_THAT(Take(), ElementsAre("PreRegister", "OnRegister in MineRoot", "lit"));
    EXPECT_EQ(view->GetGameObject().GetComponent<quarry::MediatorLite>(), nullptr) << "it is no component";
}

TEST_F(MediatorLiteTest, DisablingTheViewRemovesItsMediatorAndEnablingRegistersItAgain) {
    const auto view = root->GetGameObject().CreateChild("Lantern")->AddComponent<LanternView>();
    // Drops the lines of the first registration, so the comparison covers only what follows.
    Take();

    view->SetEnabled(false);
    view->lit.Dispatch();
    view->SetEnabled(true);
    view->lit.Dispatch();

    // There is no "PreRegister" because enabling registers the existing mediator again, and no
    // "lit" from the dispatch made while the view was disabled.
    EXPECT_THAT(Take(), ElementsAre("OnRemove", "OnRegister in MineRoot", "lit"));
}

TEST_F(MediatorLiteTest, TheMediatorGoesWithItsView) {
    const auto view = root->GetGameObject().CreateChild("Lantern")->AddComponent<LanternView>();
    Take();

    engine.GetScene().Destroy(view->GetGameObject());
    engine.RunFrame(kFrame);
    // The shared pointer keeps the view, and so its signal, in existence after the object is
    // destroyed; the dispatch must reach nobody.
    view->lit.Dispatch();

    EXPECT_THAT(Take(), ElementsAre("OnRemove", "OnRemove")) << "the disable before destruction, then the destruction";
}

TEST_F(MediatorLiteTest, AViewRegisteredAgainGetsANewMediator) {
    const auto view = root->GetGameObject().CreateChild("Lantern")->AddComponent<LanternView>();
    Take();

    // Unlike disabling, this gives the mediator up, so Initialize has to build another;
    // "PreRegister" in the expected lines shows the difference.
    view->RemoveRegistration();
    view->Initialize();
    view->lit.Dispatch();

    EXPECT_THAT(Take(), ElementsAre("OnRemove", "PreRegister", "OnRegister in MineRoot", "lit"));
}

}  // namespace

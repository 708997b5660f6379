/*
 * Checks that a pooled view follows its pool: it is registered when its object is taken and
 * unregistered when the object is returned. The fixture registers the view as a component type,
 * binds it to a mediator, and fills a pool with one object parsed from a template. The mediator's
 * hooks then write each registration and removal to the journal that the test compares.
 */
#include "framework/pool/MVCPoolableView.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/pool/ObjectPoolModel.hpp"
#include "toolkit/Mediator.hpp"
#include "toolkit/ScopedRuntime.hpp"

using testing::ElementsAre;

namespace {

class CartView final : public quarry::MVCPoolableView {};

std::vector<std::string>* currentJournal = nullptr;

class CartMediator final : public toolkit::Mediator {
public:
    // Neither hook calls the base class. A mediator that skips the base registration is not
    // toggled by its view, so the lines stand for registrations and not for the object being
    // switched on and off.
    void OnRegister() override { currentJournal->push_back("OnRegister"); }
    void OnRemove() override { currentJournal->push_back("OnRemove"); }
};

using Root = quarry::MVCContextRoot<quarry::MVCContext>;

class MVCPoolableViewTest : public testing::Test {
protected:
    MVCPoolableViewTest() {
        currentJournal = &journal;
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        // The registry is shared by the whole process while the fixture is built anew for each
        // test, so the name may be there already.
        if (!registry.Has("CartView")) {
            registry.Register<CartView>("CartView");
        }
        root->context()->mediationBinder->Bind<CartView>().To<CartMediator>();
        pool = root->context()->injectionBinder->Instantiate<quarry::ObjectPoolModel>();
        // The "type" in the template must match the name registered above, since that is how the
        // component is found.
        pool->Pool("cart", engine::Template::Parse(R"({"name": "cart", "components": [{"type": "CartView"}]})", "cart"),
                   1);
    }
    ~MVCPoolableViewTest() override { currentJournal = nullptr; }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::vector<std::string> journal;
    std::shared_ptr<Root> root = engine.GetScene().CreateGameObject("MineRoot")->AddComponent<Root>();
    std::shared_ptr<quarry::ObjectPoolModel> pool;
};

TEST_F(MVCPoolableViewTest, APooledViewRegistersEachTimeItIsTakenAndUnregistersEachTimeItIsReturned) {
    EXPECT_TRUE(journal.empty()) << "a view waiting in its pool never registers by itself";

    const auto cart = pool->Get("cart", root->GetGameObject());
    pool->Return(*cart);
    // The pool holds a single object, so this must hand back the one just returned, with its view
    // registered again.
    const auto again = pool->Get("cart", root->GetGameObject());

    EXPECT_EQ(again, cart);
    EXPECT_THAT(journal, ElementsAre("OnRegister", "OnRemove", "OnRegister"));
    EXPECT_TRUE(cart->GetComponent<CartView>()->registeredWithContext());
}

}  // namespace

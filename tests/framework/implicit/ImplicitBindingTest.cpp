/*
 * Registers types with a module and scans it by namespace prefix, then looks at the bindings this
 * produces. A registration gives a type its namespace and says what it implements, what implements
 * it, or which view and mediator belong together. The module is only a description: nothing is
 * bound until a scan is run on the context's implicit binder. Tests therefore register first, scan
 * second, and then ask the context for instances or add views.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkFixture.hpp"
#include "framework/context/MVCImplicitBinder.hpp"
#include "framework/implicit/ImplicitBindingModule.hpp"
#include "framework/mediation/MVCView.hpp"
#include "toolkit/InjectionException.hpp"
#include "toolkit/Mediator.hpp"

namespace {

using quarry::InjectionBindingScope;

// The virtual base, here and in IGemCounter, gives GemLedger a single Object part. With two of
// them, converting it to Object would be ambiguous.
class IGemModel : public virtual engine::Object {};
class PlainGemModel final : public IGemModel {};
class ShinyGemModel final : public IGemModel {};

class IGemCounter : public virtual engine::Object {};
/// Bound under two interfaces: one instance answers both.
class GemLedger final : public IGemModel, public IGemCounter {};

class GemView final : public quarry::MVCView {};
class GemMediator final : public toolkit::Mediator {};
class CrateView final : public quarry::MVCView {};
class CrateMediator final : public toolkit::Mediator {};

// Gives each test a root with one context and an empty module of its own. The root is declared
// before the binder because the binder is read from the root's context.
class ImplicitBindingTest : public framework_test::FrameworkFixture {
protected:
    // The binder gets the module's address, so types that a test registers later are seen when it
    // scans.
    ImplicitBindingTest() { binder->SetAssembly(&module); }

    void Scan(std::vector<std::string> prefixes) { binder->ScanForAnnotatedClasses(prefixes); }
    toolkit::InjectionBinder& Bindings() { return *root->context()->injectionBinder; }

    std::shared_ptr<framework_test::TestRoot> root = MakeRoot("GameRoot");
    // The context exposes a more general type, and the cast reaches the class that has
    // SetAssembly.
    std::shared_ptr<quarry::MVCImplicitBinder> binder =
        std::dynamic_pointer_cast<quarry::MVCImplicitBinder>(root->context()->implicitBinder);
    quarry::ImplicitBindingModule module;
};

TEST_F(ImplicitBindingTest, AScanWithNoPrefixesBindsNothing) {
    module.Register<IGemModel>("quarry.gems").ImplementedBy<PlainGemModel>();
    // Compares the whole key list, so a binding of any type added by the scan would show, not just
    // one for IGemModel.
    const std::vector<toolkit::TypeKey> before = Bindings().Keys();

    Scan({});

    EXPECT_EQ(Bindings().Keys(), before);
}

TEST_F(ImplicitBindingTest, AScanWithoutAModuleFailsWithTheUninitialisedError) {
    // Takes away the module set by the fixture. The prefix is not empty, so the scan has types to
    // look for and cannot end early.
    binder->SetAssembly(nullptr);

    try {
        Scan({"quarry"});
        FAIL() << "the scan went ahead without a module";
    } catch (const toolkit::InjectionException& error) {
        EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::UninitializedAssembly);
        EXPECT_STREQ(error.what(), "Assembly was not initialized yet for Implicit Bindings!");
    }
}

TEST_F(ImplicitBindingTest, AClassesOwnMarkWinsOverItsInterfacesDefault) {
    // The class is registered before the interface, and the interface's default still must not
    // replace it.
    module.Register<ShinyGemModel>("quarry.gems.shiny").Implements<IGemModel>();
    module.Register<IGemModel>("quarry.gems").ImplementedBy<PlainGemModel>();

    Scan({"quarry.gems"});

    EXPECT_NE(std::dynamic_pointer_cast<ShinyGemModel>(Bindings().GetInstance<IGemModel>()), nullptr);
}

TEST_F(ImplicitBindingTest, OnlyTypesUnderAPrefixAreBound) {
    module.Register<IGemModel>("quarry.gems").ImplementedBy<PlainGemModel>();
    module.Register<GemLedger>("quarry.ledger").Implements<IGemCounter>();
    // Marked without naming an interface and registered with an empty namespace.
    module.Register<ShinyGemModel>("").Implements();

    // A prefix is compared as text, not by whole namespace parts: "quarry.gem" takes in
    // "quarry.gems" but not "quarry.ledger".
    Scan({"quarry.gem"});

    EXPECT_TRUE(Bindings().HasBinding<IGemModel>());
    EXPECT_FALSE(Bindings().HasBinding<IGemCounter>());
    EXPECT_FALSE(Bindings().HasBinding<ShinyGemModel>()) << "a type without a namespace is never taken";
}

TEST_F(ImplicitBindingTest, AClassMarkedForTwoTypesIsOneSingleInstanceUnderTheFirstName) {
    module.Register<GemLedger>("quarry.ledger")
        .Implements<IGemModel>(InjectionBindingScope::SingleContext)
        .Implements<IGemCounter>(InjectionBindingScope::SingleContext, "ledger");

    Scan({"quarry"});

    const auto model = Bindings().GetInstance<IGemModel>("ledger");
    const auto counter = Bindings().GetInstance<IGemCounter>("ledger");
    // The two pointers have different interface types, so both are cast to GemLedger before they
    // are compared.
    EXPECT_EQ(std::dynamic_pointer_cast<GemLedger>(model), std::dynamic_pointer_cast<GemLedger>(counter));
    EXPECT_EQ(Bindings().GetInstance<IGemModel>("ledger"), model);
}

TEST_F(ImplicitBindingTest, ACrossContextMarkIsSeenByEveryContext) {
    module.Register<PlainGemModel>("quarry.gems").Implements<IGemModel>(InjectionBindingScope::CrossContext);
    // Made before the scan, which runs only on the first root's binder; the second context still
    // gets the same instance.
    const auto other = MakeRoot("UIRoot");

    Scan({"quarry"});

    EXPECT_EQ(other->context()->injectionBinder->GetInstance<IGemModel>(), Bindings().GetInstance<IGemModel>());
}

// Covers both directions of the link: the view names its mediator, or the mediator names its view.
TEST_F(ImplicitBindingTest, ViewsAndMediatorsThatNameEachOtherAreMediated) {
    module.Register<GemView>("quarry.views").MediatedBy<GemMediator>();
    module.Register<CrateMediator>("quarry.views").Mediates<CrateView>();

    Scan({"quarry.views"});
    // Added after the scan and below the root. The mediator is expected on the same object
    // straight away, without a frame being run.
    const auto gem = root->GetGameObject().CreateChild("Gem")->AddComponent<GemView>();
    const auto crate = root->GetGameObject().CreateChild("Crate")->AddComponent<CrateView>();

    EXPECT_NE(gem->GetGameObject().GetComponent<GemMediator>(), nullptr);
    EXPECT_NE(crate->GetGameObject().GetComponent<CrateMediator>(), nullptr);
}

TEST_F(ImplicitBindingTest, EveryContextScansTheProgramsModuleUntilTold) {
    // A new binder that is given no module. It does not throw as the one set to null does, so it
    // must start out with a module.
    const auto fresh = root->context()->injectionBinder->Instantiate<quarry::MVCImplicitBinder>();

    EXPECT_NO_THROW(fresh->ScanForAnnotatedClasses(std::vector<std::string>{"quarry"}));
}

}  // namespace

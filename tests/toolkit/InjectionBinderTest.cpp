/*
 * Pins down how an injection binder resolves a key, builds an object, fills its members and
 * forgets bindings. The tests put bindings on game or ui, which both look in their own bindings
 * first and then in the shared binder that receives cross-context ones. A request builds its
 * object, runs its Inject method, where the Injector fills the listed members, and then runs
 * PostConstruct. The helper classes record what they saw in those two calls, and the tests read
 * that record back. Bindings must exist before the GetInstance call that needs them, since an
 * unbound key makes it throw.
 */
#include "toolkit/InjectionBinder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TypeName.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionException.hpp"
#include "toolkit/InjectionOverlay.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/ValueException.hpp"

namespace {

using toolkit::IInjectable;

// The explicit numbers matter: one test binds a provider under CONTEXT_DISPATCHER and looks it up
// again with the plain number 2.
enum class Names : int { CONTEXT = 0, CONTEXT_VIEW = 1, CONTEXT_DISPATCHER = 2 };

// Owner tells the tests which binding answered a request. Its being pure virtual also matters,
// because the NoTarget row of ErrorTypeCodesTable needs a key that cannot be constructed itself.
class IProvider : public virtual engine::Object {
public:
    [[nodiscard]] virtual std::string Owner() const = 0;
};
class GameProvider : public IProvider {
public:
    [[nodiscard]] std::string Owner() const override { return "game"; }
};
class UiProvider : public IProvider {
public:
    [[nodiscard]] std::string Owner() const override { return "ui"; }
};

class IModel : public virtual engine::Object {};

/// A model that needs the asking context's provider, as the list models need its command binder.
class Model : public IModel, public IInjectable {
public:
    void Inject(toolkit::Injector& in) override { in.Get(provider); }
    // A count, not a flag, so that a test can tell one call from a repeated one, and a value that
    // was only handed out stays at 0.
    void PostConstruct() override { ++postConstructs; }

    std::shared_ptr<IProvider> provider;
    int postConstructs = 0;
};

class Missing : public virtual engine::Object {};
class NeedsMissing : public IInjectable {
public:
    // Fails with NullBinding until a test binds Missing, which makes the object fail halfway
    // through its own creation.
    void Inject(toolkit::Injector& in) override { in.Get(missing); }
    std::shared_ptr<Missing> missing;
};

using Trace = std::vector<std::string>;

// Keeps a trace of the injection steps in the order they ran, so that a test can compare the whole
// sequence at once.
class BaseCommand : public IInjectable {
public:
    void Inject(toolkit::Injector& in) override {
        in.Get(provider);
        // The provider is read straight after Get, so the entry shows that the member is filled
        // within that call and not after Inject returns. A null provider is written as "base:none"
        // and not dereferenced.
        trace.push_back(provider ? "base:" + provider->Owner() : "base:none");
    }
    // Reads amount, which the derived class requests, so "post:3" shows that the derived members
    // were filled before this ran.
    void PostConstruct() override { trace.push_back("post:" + std::to_string(amount)); }

    std::shared_ptr<IProvider> provider;
    int amount = 0;
    Trace trace;
};

// Inject is one virtual method, so an override must call the base version itself or the base
// members would stay unfilled.
class DerivedCommand : public BaseCommand {
public:
    void Inject(toolkit::Injector& in) override {
        BaseCommand::Inject(in);
        // Asked for by type alone, without a name, unlike label below. That is why an overlay
        // offer of an int can reach it while an offered string cannot reach label.
        in.Get(amount);
        in.Get(label, "label");
        trace.push_back("derived");
    }
    std::string label;
};

/// Two contexts' binders sharing one cross-context binder.
struct Binders {
    // The members have been initialised when this body runs, so shared exists before the two
    // context binders are joined to it.
    Binders() {
        game->ShareWith(shared);
        ui->ShareWith(shared);
    }

    std::shared_ptr<toolkit::InjectionBinder> shared = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<toolkit::InjectionBinder> game = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<toolkit::InjectionBinder> ui = std::make_shared<toolkit::InjectionBinder>();
};

// Inheriting Binders lets a test use game, ui and shared by name, while the table tests can still
// make further independent sets.
class InjectionBinderTest : public ::testing::Test, public Binders {};

TEST_F(InjectionBinderTest, SingleInstanceIsKeptAndPerRequestIsNew) {
    game->Bind<IProvider>().To<GameProvider>().ToSingleton();
    // Without To, the key is its own target, and without ToSingleton each request makes a new
    // Model.
    game->Bind<Model>();
    EXPECT_EQ(game->GetInstance<IProvider>(), game->GetInstance<IProvider>());
    const auto first = game->GetInstance<Model>();
    const auto second = game->GetInstance<Model>();
    EXPECT_NE(first, second);
    // The two models differ, but both were given the one provider that the single-instance binding
    // keeps.
    EXPECT_EQ(first->provider, second->provider);
    EXPECT_EQ(first->postConstructs, 1);
}

TEST_F(InjectionBinderTest, ValueBindingIsHandedOutAsItIs) {
    // Made outside the binder, so postConstructs stays 0 unless the binder wrongly treats a bound
    // value like an object it built itself.
    const auto model = std::make_shared<Model>();
    game->Bind<IModel>().ToValue(model);
    game->Bind<int>().ToValue(60).ToName("frameRate");
    EXPECT_EQ(game->GetInstance<IModel>(), model);
    EXPECT_EQ(model->postConstructs, 0);
    EXPECT_EQ(game->GetInstance<int>("frameRate"), 60);
}

TEST_F(InjectionBinderTest, NamesKeepSeparateBindingsOfOneKey) {
    // As the context binds an event dispatcher new per request and another one as a named single instance.
    game->Bind<IProvider>().To<GameProvider>();
    game->Bind<IProvider>().To<UiProvider>().ToSingleton().ToName(Names::CONTEXT_DISPATCHER);
    game->Bind<IProvider>().To<UiProvider>().ToName("text");

    EXPECT_NE(game->GetInstance<IProvider>(), game->GetInstance<IProvider>());
    EXPECT_EQ(game->GetInstance<IProvider>()->Owner(), "game");
    // The enum name and the number 2 are the same name. The pointers can only match because this
    // binding is a single instance; the unnamed one above gives a new object each time.
    EXPECT_EQ(game->GetInstance<IProvider>(Names::CONTEXT_DISPATCHER), game->GetInstance<IProvider>(2));
    EXPECT_EQ(game->GetInstance<IProvider>("text")->Owner(), "ui");
    // A text name never equals a number, so "2" is not the name that the enum value 2 stands for.
    EXPECT_FALSE(game->HasBinding<IProvider>("2"));
    // The names come in the order they were bound, and the empty BindingName is the unnamed
    // binding.
    EXPECT_EQ(game->NamesOf(toolkit::TypeKey::Of<IProvider>()),
              (std::vector<toolkit::BindingName>{{}, Names::CONTEXT_DISPATCHER, "text"}));
}

TEST_F(InjectionBinderTest, BindingAgainUnderTheSameNameReplaces) {
    game->Bind<IProvider>().To<GameProvider>();
    game->Bind<IProvider>().To<UiProvider>();
    EXPECT_EQ(game->GetInstance<IProvider>()->Owner(), "ui");
    // The second Bind took the place of the first, so there is still one key and no leftover of
    // GameProvider.
    EXPECT_EQ(game->Keys().size(), 1U);
}

TEST_F(InjectionBinderTest, LookupTriesOwnThenShared) {
    // gameSees and uiSees hold the owner each binder should get for an unnamed request, and
    // nullptr means that the binder must report no binding.
    struct Case {
        const char* name;
        std::function<void(Binders&)> bind;
        const char* gameSees;
        const char* uiSees;
    };
    const std::vector<Case> cases{
        {"own only", [](Binders& t) { t.game->Bind<IProvider>().To<GameProvider>(); }, "game", nullptr},
        {"cross-context lands in the shared binder",
         [](Binders& t) { t.game->Bind<IProvider>().To<GameProvider>().CrossContext(); }, "game", "game"},
        {"own binding wins over the shared one",
         [](Binders& t) {
             // The shared binder now offers "game" to both contexts, but ui also gets its own
             // binding on the next line, and that one is found first. So game sees "game" and ui
             // sees "ui".
             t.game->Bind<IProvider>().To<GameProvider>().CrossContext();
             t.ui->Bind<IProvider>().To<UiProvider>();
         },
         "game", "ui"},
        {"named cross-context",
         [](Binders& t) { t.ui->Bind<IProvider>().To<UiProvider>().ToName(Names::CONTEXT).CrossContext(); }, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set for each row, because bindings left by an earlier row would change what a
        // later one finds.
        Binders fresh;
        c.bind(fresh);
        for (const auto& [binder, expected] : {std::pair{fresh.game, c.gameSees}, std::pair{fresh.ui, c.uiSees}}) {
            if (expected == nullptr) {
                // In the named cross-context row both binders come here: the binding is shared,
                // but under CONTEXT, and the question asks for the unnamed one.
                EXPECT_FALSE(binder->HasBinding<IProvider>());
            } else {
                EXPECT_EQ(binder->GetInstance<IProvider>()->Owner(), expected);
            }
        }
    }
}

TEST_F(InjectionBinderTest, CrossContextWithoutSharedBinderStaysOwn) {
    toolkit::InjectionBinder alone;
    // ShareWith was not called on this binder, so CrossContext has nowhere to move the binding and
    // it stays with its owner.
    alone.Bind<IProvider>().To<GameProvider>().CrossContext();
    EXPECT_TRUE(alone.HasOwnBinding(toolkit::TypeKey::Of<IProvider>()));
}

TEST_F(InjectionBinderTest, SharedSingleInstanceIsMadeOnceAndInjectedByTheAskingBinder) {
    game->Bind<IProvider>().To<GameProvider>();
    ui->Bind<IProvider>().To<UiProvider>();
    game->Bind<IModel>().To<Model>().ToSingleton().CrossContext();

    // The order of these two requests matters. The first one builds the instance, and ui makes it,
    // so the Model gets the provider of ui although game wrote the binding. The request from game
    // then finds the finished object.
    const auto fromUi = std::dynamic_pointer_cast<Model>(ui->GetInstance<IModel>());
    const auto fromGame = std::dynamic_pointer_cast<Model>(game->GetInstance<IModel>());

    EXPECT_EQ(fromUi, fromGame);
    EXPECT_EQ(fromUi->provider->Owner(), "ui");
    EXPECT_EQ(fromUi->postConstructs, 1);
    // CrossContext moved the binding: game no longer owns it and reaches it only through shared.
    EXPECT_FALSE(game->HasOwnBinding(toolkit::TypeKey::Of<IModel>()));
    EXPECT_TRUE(shared->HasOwnBinding(toolkit::TypeKey::Of<IModel>()));
}

TEST_F(InjectionBinderTest, MissingBindingThrowsInjectionErrorNamingTheType) {
    game->Bind<NeedsMissing>().ToSingleton();
    try {
        (void)game->GetInstance<NeedsMissing>();
        // FAIL returns from the test body, so the check of the second request below does not run
        // when no error came.
        FAIL() << "no error";
    } catch (const toolkit::InjectionException& error) {
        EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::NullBinding);
        EXPECT_EQ(error.TypeCode(), 0);
        EXPECT_NE(std::string(error.what()).find(engine::TypeNameOf<Missing>()), std::string::npos);
    }
    // A failed single instance is not kept half made: the next request makes it again.
    game->Bind<Missing>().ToSingleton();
    EXPECT_NE(game->GetInstance<NeedsMissing>()->missing, nullptr);
}

TEST_F(InjectionBinderTest, ErrorTypeCodesTable) {
    // The act of a row does its own binding and then makes the request that should throw, so the
    // expected type belongs to the whole sequence.
    struct Case {
        const char* name;
        std::function<void(toolkit::InjectionBinder&)> act;
        toolkit::InjectionExceptionType expected;
    };
    const std::vector<Case> cases{
        {"unbound key", [](toolkit::InjectionBinder& b) { (void)b.GetInstance<IProvider>(); },
         toolkit::InjectionExceptionType::NullBinding},
        {"unbound name",
         [](toolkit::InjectionBinder& b) {
             // An unnamed binding exists here, yet the named request must still fail: a missing
             // name does not fall back to the unnamed binding.
             b.Bind<IProvider>().To<GameProvider>();
             (void)b.GetInstance<IProvider>(Names::CONTEXT_VIEW);
         },
         toolkit::InjectionExceptionType::NullBinding},
        {"abstract key bound to nothing",
         [](toolkit::InjectionBinder& b) {
             (void)b.Bind<IProvider>().ToSingleton();
             (void)b.GetInstance<IProvider>();
         },
         toolkit::InjectionExceptionType::NoTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::InjectionBinder binder;
        try {
            c.act(binder);
            // Unlike FAIL, this does not leave the function, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const toolkit::InjectionException& error) {
            EXPECT_EQ(error.Type(), c.expected);
        }
    }
}

TEST_F(InjectionBinderTest, MemberOfTheWrongTypeThrowsValueError) {
    // The provider and the label are bound properly, which leaves amount as the one member that
    // can cause the error.
    game->Bind<IProvider>().To<GameProvider>();
    game->Bind<std::string>().ToValue(std::string("x")).ToName("label");
    toolkit::InjectionOverlay overlay;
    // The text is offered under the key of int, and the offer itself is accepted. The mismatch
    // shows when InjectInto reaches the request for amount and has to read the value as an int.
    overlay.Offer(toolkit::TypeKey::Of<int>(), toolkit::Value("not a number"));
    auto command = std::make_shared<DerivedCommand>();
    EXPECT_THROW(game->InjectInto(*command, &overlay), toolkit::ValueException);
}

class Left;
class Right;
class Left : public IInjectable {
public:
    void Inject(toolkit::Injector& in) override { in.Get(right); }
    // Defined after Right, because its body reads a member of Right and needs the complete type.
    void PostConstruct() override;
    std::shared_ptr<Right> right;
    bool sawRightMade = false;
};
class Right : public IInjectable {
public:
    void Inject(toolkit::Injector& in) override { in.Get(left); }
    std::shared_ptr<Left> left;
};
// Records whether the partner already had its own members when this ran, which is only so if Right
// was fully injected first.
void Left::PostConstruct() {
    sawRightMade = right->left != nullptr;
}

// Needs its own type. Bound as a single instance it can be given itself, but bound as new per
// request each object would need yet another one without end.
class Loop : public IInjectable {
public:
    void Inject(toolkit::Injector& in) override { in.Get(next); }
    std::shared_ptr<Loop> next;
};

TEST_F(InjectionBinderTest, SingleInstancesThatNeedEachOtherShareTheOneInstance) {
    game->Bind<Left>().ToSingleton();
    game->Bind<Right>().ToSingleton();
    // This one request makes both objects: Left is created, its injection asks for Right, and the
    // injection of Right asks for Left again. It must get the Left still being injected, otherwise
    // the chain would never close.
    const auto left = game->GetInstance<Left>();
    EXPECT_EQ(left->right, game->GetInstance<Right>());
    EXPECT_EQ(left->right->left, left);
    EXPECT_TRUE(left->sawRightMade);
    left->right->left.reset();  // break the cycle for the leak checker
}

TEST_F(InjectionBinderTest, NewPerRequestThatNeedsItselfThrowsCircularDependency) {
    game->Bind<Loop>();
    try {
        (void)game->GetInstance<Loop>();
        FAIL() << "no error";
    } catch (const toolkit::InjectionException& error) {
        EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::CircularDependency);
        EXPECT_NE(std::string(error.what()).find("Loop"), std::string::npos);
    }
    // The failed request leaves nothing behind.
    game->Bind<Loop>().ToSingleton();
    const auto loop = game->GetInstance<Loop>();
    EXPECT_EQ(loop->next, loop);
    // The object holds itself through next, so its count would not reach zero without this reset.
    loop->next.reset();
}

TEST_F(InjectionBinderTest, InjectsBaseMembersFirstThenPostConstruct) {
    game->Bind<IProvider>().To<GameProvider>();
    game->Bind<int>().ToValue(3);
    game->Bind<std::string>().ToValue(std::string("gold")).ToName("label");
    // DerivedCommand has no binding; Instantiate builds it directly but still injects it from the
    // bindings of game.
    const auto command = game->Instantiate<DerivedCommand>();
    // "base:game" is written in the base Inject, "derived" after amount and label are filled, and
    // "post:3" last, with the bound value 3 already in place.
    EXPECT_EQ(command->trace, (Trace{"base:game", "derived", "post:3"}));
    EXPECT_EQ(command->label, "gold");
}

TEST_F(InjectionBinderTest, OverlayOffersTemporaryValuesToItsTargetOnly) {
    ui->Bind<IProvider>().To<UiProvider>();
    ui->Bind<int>().ToValue(3);
    ui->Bind<std::string>().ToValue(std::string("bound")).ToName("label");
    ui->Bind<Model>();
    toolkit::InjectionOverlay overlay;
    // Wrapped as a pointer to IProvider, because that is the type BaseCommand asks for, not
    // GameProvider.
    overlay.Offer(std::shared_ptr<IProvider>(std::make_shared<GameProvider>()));
    // Competes with the bound 3, and amount ends up as 9, so an offer goes before a binding.
    overlay.Offer(9);
    overlay.Offer(toolkit::TypeKey::Of<std::string>(), toolkit::Value("offered"));

    const auto command = ui->Instantiate<DerivedCommand>(&overlay);
    // Requested after the overlay was used but without passing it, so it must get the provider
    // bound in ui. This shows that the offers do not stay behind in the binder.
    const auto model = ui->GetInstance<Model>();

    EXPECT_EQ(command->provider->Owner(), "game");
    EXPECT_EQ(command->amount, 9);
    EXPECT_EQ(command->label, "bound");  // named members never come from the overlay
    EXPECT_EQ(model->provider->Owner(), "ui");
    EXPECT_FALSE(ui->HasOwnBinding(toolkit::TypeKey::Of<DerivedCommand>()));
}

TEST_F(InjectionBinderTest, UnbindingEveryKeyButKeptOnesLeavesSharedBindings) {
    // The walk a removed context makes: every own key not in its kept list, under every name.
    game->Bind<IProvider>().To<GameProvider>();
    game->Bind<IProvider>().To<GameProvider>().ToName(Names::CONTEXT_VIEW);
    game->Bind<int>().ToValue(1);
    game->Bind<Model>().ToSingleton();
    game->Bind<IModel>().To<Model>().ToSingleton().CrossContext();
    const std::vector<toolkit::TypeKey> kept{toolkit::TypeKey::Of<int>()};

    // Keys and names are gathered first and unbound in a second loop, so that nothing is removed
    // from the binder while its bindings are being walked.
    std::vector<std::pair<toolkit::TypeKey, toolkit::BindingName>> collected;
    for (const toolkit::TypeKey key : game->Keys()) {
        if (std::find(kept.begin(), kept.end(), key) == kept.end()) {
            for (const toolkit::BindingName& name : game->NamesOf(key)) {
                collected.emplace_back(key, name);
            }
        }
    }
    for (const auto& [key, name] : collected) {
        game->Unbind(key, name);
    }

    // The three are IProvider unnamed, IProvider under CONTEXT_VIEW, and Model. The int key is
    // kept, and IModel is not an own key because CrossContext moved it to shared.
    EXPECT_EQ(collected.size(), 3U);
    EXPECT_EQ(game->Keys(), (std::vector<toolkit::TypeKey>{toolkit::TypeKey::Of<int>()}));
    EXPECT_FALSE(game->HasBinding<IProvider>(Names::CONTEXT_VIEW));
    // The lookup still goes on to the shared binder, so removing the own bindings does not take a
    // shared model from the other contexts.
    EXPECT_TRUE(game->HasBinding<IModel>());
}

TEST_F(InjectionBinderTest, UninjectResetsEveryListedMember) {
    game->Bind<IProvider>().To<GameProvider>();
    game->Bind<int>().ToValue(3);
    game->Bind<std::string>().ToValue(std::string("gold")).ToName("label");
    const auto command = game->Instantiate<DerivedCommand>();
    // A static call that needs no binder: the members go back to null, 0 and the empty string from
    // "game", 3 and "gold".
    toolkit::InjectionBinder::Uninject(*command);
    EXPECT_EQ(command->provider, nullptr);
    EXPECT_EQ(command->amount, 0);
    EXPECT_EQ(command->label, "");
}

TEST_F(InjectionBinderTest, TryGetInstanceGivesNullWhenUnbound) {
    EXPECT_EQ(game->TryGetInstance<IProvider>(), nullptr);
    // Bound under a name only, so it is the named request that finds it.
    game->Bind<IProvider>().To<GameProvider>().ToName(Names::CONTEXT);
    EXPECT_NE(game->TryGetInstance<IProvider>(Names::CONTEXT), nullptr);
}

}  // namespace

/*
 * Runs small test functions through a function binder and checks what comes back. A call to Run
 * names the function type, makes an object of it, injects it from the binder, passes the arguments
 * to Execute and returns its result. The functions leave traces in a shared Journal, because their
 * own objects are gone once Run returns. The fixture has to set up its bindings before it asks for
 * the function binder, since injecting a type with no binding raises an exception. The last test
 * needs no binder and reads type lists from functions built directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ProviderScene.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/function/MVCFunction.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "framework/function/MVCVoidFunction.hpp"
#include "toolkit/InjectionException.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/ValueException.hpp"

using testing::ElementsAre;

namespace {

struct Ore : engine::Object {
    virtual ~Ore() = default;
    double weight = 0.0;
};
// Adds nothing to Ore; it lets a test pass a shared_ptr<Gold> where a function takes a
// shared_ptr<Ore>.
struct Gold final : Ore {};

/// Where the test functions write.
struct Journal : engine::Object {
    std::vector<std::string> lines;
    // Weak, so that recording a function does not keep it alive and a test can see whether
    // anything else does.
    std::vector<std::weak_ptr<engine::Object>> functions;
};

/// Counts its own runs: every run starts from a new object.
class CountRunsFunction final : public quarry::MVCFunction<int> {
public:
    void Inject(toolkit::Injector& injector) override {
        // This override replaces the inherited one, so the base must be called to fill the members
        // it injects itself.
        MVCFunction::Inject(injector);
        injector.Get(journal);
    }
    int Execute() override {
        // shared_from_this needs an object already owned by a shared_ptr, so this function cannot
        // be executed on a plain local object.
        journal->functions.push_back(shared_from_this());
        // Gives 1 on a new object; a reused one would give 2 on its second run.
        return ++runs;
    }

private:
    std::shared_ptr<Journal> journal;
    int runs = 0;
};

class WeighFunction final : public quarry::MVCFunction<double, double, int, std::string, std::shared_ptr<Ore>> {
public:
    double Execute(double factor, int count, std::string label, std::shared_ptr<Ore> ore) override {
        lastLabel = label;
        // Each argument has its own part in the sum, so a swapped or lost one shows: 1.5 * 4 +
        // 0.25 is 6.25.
        return factor * count + ore->weight;
    }
    std::string lastLabel;
};

class EchoFunction final : public quarry::MVCFunction<double, double> {
public:
    double Execute(double value) override { return value; }
};

// Takes a float, so a double argument would have to be narrowed to reach it.
class HalveFunction final : public quarry::MVCFunction<double, float> {
public:
    double Execute(float value) override { return value / 2.0f; }
};

// Takes 32 bits, so a 64-bit argument would have to be narrowed to reach it.
class CountFunction final : public quarry::MVCFunction<double, std::int32_t> {
public:
    double Execute(std::int32_t count) override { return count; }
};

class NoteFunction final : public quarry::MVCVoidFunction<std::string, int> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCVoidFunction::Inject(injector);
        injector.Get(journal);
    }
    void Execute(std::string text, int times) override {
        // A count of zero or less writes nothing.
        for (int i = 0; i < times; ++i) {
            journal->lines.push_back(text);
        }
    }

private:
    std::shared_ptr<Journal> journal;
};

/// Reports the members it was given, and runs another function through the binder it was given.
class InspectFunction final : public quarry::MVCVoidFunction<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCVoidFunction::Inject(injector);
        injector.Get(journal);
        injector.Get(updates);
        injector.Get(functions);
    }
    void Execute() override {
        journal->lines.push_back(updates ? "has update provider" : "no update provider");
        // Runs a second function while this one is still executing, so Run has to allow nested
        // calls. The nested object is new as well and reports 1.
        journal->lines.push_back("nested " + std::to_string(functions->Run<int, CountRunsFunction>()));
        seenBinder = injectionBinder;
    }

    // Static because the function object is out of reach once Run returns. It holds a strong
    // reference to the binder, so the fixture resets it after each test.
    static inline std::shared_ptr<toolkit::InjectionBinder> seenBinder;

private:
    std::shared_ptr<Journal> journal;
    std::shared_ptr<quarry::IUpdateProvider> updates;
    std::shared_ptr<quarry::IMVCFunctionBinder> functions;
};

/// Steers as a command would; nothing outside it changes.
class SteeringFunction final : public quarry::MVCFunction<bool> {
public:
    bool Execute() override {
        Retain();
        // Read before Release, as the result needs the flag to be set here and cleared by the end.
        const bool retained = retain();
        Release({toolkit::Value(1)});
        Fail();
        Cancel();
        return retained && !retain() && IsClean();
    }
};

struct Unbound : engine::Object {};

class NeedsUnboundFunction final : public quarry::MVCVoidFunction<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCVoidFunction::Inject(injector);
        // Nothing binds Unbound, so injection raises here and Execute is not reached.
        injector.Get(missing);
    }
    void Execute() override {}

private:
    std::shared_ptr<Unbound> missing;
};

class ThrowingFunction final : public quarry::MVCFunction<int, int> {
public:
    int Execute(int value) override { throw std::runtime_error("bad ore " + std::to_string(value)); }
};

// Builds a binder that can serve the function binder and the functions it runs. The journal is
// created by its member initialiser, which runs before the constructor body binds it.
class MVCFunctionBinderTest : public testing::Test, public framework_tests::ProviderScene {
public:
    MVCFunctionBinderTest() {
        // The binder is bound inside itself so that injected objects can ask for the binder that
        // made them.
        binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
        // Bound to null rather than left out: a type without a binding raises NullBinding, while
        // this lets functions run with no command binder.
        binder->Bind<quarry::IMVCCommandBinder>().ToValue(nullptr);
        binder->Bind<Journal>().ToValue(journalObject);
        binder->Bind<quarry::IMVCFunctionBinder>().To<quarry::MVCFunctionBinder>().ToSingleton();
        // Obtained through the binder and not constructed directly, so it arrives injected, unlike
        // the loose one in a later test.
        functions = binder->GetInstance<quarry::IMVCFunctionBinder>();
    }
    ~MVCFunctionBinderTest() override {
        // Takes out the binder's entry for itself, and then the function binder made from it,
        // before the scene is torn down.
        binder->Unbind<toolkit::InjectionBinder>();
        binder->Unbind<quarry::IMVCFunctionBinder>();
        InspectFunction::seenBinder.reset();
    }

    std::shared_ptr<Journal> journalObject = std::make_shared<Journal>();
    std::shared_ptr<quarry::IMVCFunctionBinder> functions;
};

}  // namespace

TEST_F(MVCFunctionBinderTest, EveryRunMakesANewObjectAndKeepsNoneOfThem) {
    EXPECT_EQ((functions->Run<int, CountRunsFunction>()), 1);
    EXPECT_EQ((functions->Run<int, CountRunsFunction>()), 1);

    ASSERT_EQ(journalObject->functions.size(), 2U);
    // Expired pointers show that neither the binder nor a cache still owns the objects after Run.
    EXPECT_TRUE(journalObject->functions[0].expired());
    EXPECT_TRUE(journalObject->functions[1].expired());
}

TEST_F(MVCFunctionBinderTest, ArgumentsReachExecuteInOrderAndTheResultComesBackUnchanged) {
    auto gold = std::make_shared<Gold>();
    gold->weight = 0.25;

    EXPECT_EQ((functions->Run<double, WeighFunction>(1.5, 4, std::string("vein"), gold)), 6.25);
    // With the argument types named, the literal becomes a std::string and the Gold pointer an Ore
    // pointer at the call itself. The result is 0.5 * 2 + 0.25 = 1.25.
    EXPECT_EQ(
        (functions->Run<double, WeighFunction, double, int, std::string, std::shared_ptr<Ore>>(0.5, 2, "seam", gold)),
        1.25);
    // This sum is not the same double as 0.3, so an exact comparison would notice a detour through
    // float or text.
    const double exact = 0.1 + 0.2;
    EXPECT_EQ((functions->Run<double, EchoFunction>(exact)), exact);
}

TEST_F(MVCFunctionBinderTest, NumberArgumentsReachParametersThatHoldEveryValueOfTheirsOnly) {
    struct NumberCase {
        const char* name;
        std::function<double()> run;
        double expected;
        std::optional<toolkit::ValueExceptionType> refusal;
    };
    constexpr auto narrowing = toolkit::ValueExceptionType::Narrowing;
    // The parameter types decide, not the value: 2.5 fits a float and 5 fits an int32, yet both
    // are refused. The expected 0.0 in those rows is only a filler.
    const std::vector<NumberCase> cases{
        {"int to double", [&] { return functions->Run<double, EchoFunction>(5); }, 5.0, {}},
        {"float to double", [&] { return functions->Run<double, EchoFunction>(0.5f); }, 0.5, {}},
        {"double to float", [&] { return functions->Run<double, HalveFunction>(2.5); }, 0.0, narrowing},
        {"int64 to int32", [&] { return functions->Run<double, CountFunction>(std::int64_t{5}); }, 0.0, narrowing},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Both outcomes are checked: a refused row that returns fails at the next line, and an
            // accepted row that throws fails in the catch, where its empty refusal cannot equal
            // the error type.
            EXPECT_EQ(c.run(), c.expected);
            EXPECT_FALSE(c.refusal) << "a number that could lose its value was handed on";
        } catch (const toolkit::ValueException& error) {
            EXPECT_EQ(c.refusal, error.Type()) << error.what();
        }
    }
}

TEST_F(MVCFunctionBinderTest, VoidFunctionRunsWithItsArguments) {
    functions->Run<NoteFunction>(std::string("dig"), 2);

    EXPECT_THAT(journalObject->lines, ElementsAre("dig", "dig"));
}

TEST_F(MVCFunctionBinderTest, FunctionIsInjectedFromTheBinderThatMadeTheFunctionBinder) {
    functions->Run<InspectFunction>();

    EXPECT_THAT(journalObject->lines, ElementsAre("has update provider", "nested 1"));
    EXPECT_EQ(InspectFunction::seenBinder, binder);
}

TEST_F(MVCFunctionBinderTest, SteeringOperationsChangeNothingOutsideTheFunction) {
    EXPECT_TRUE((functions->Run<bool, SteeringFunction>()));
    EXPECT_EQ((functions->Run<int, CountRunsFunction>()), 1);
}

TEST_F(MVCFunctionBinderTest, ErrorsOfInjectionAndOfExecuteLeaveRun) {
    try {
        functions->Run<NeedsUnboundFunction>();
        // Without this, a run that raised nothing would pass unnoticed.
        ADD_FAILURE() << "a missing binding must raise";
    } catch (const toolkit::InjectionException& error) {
        EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::NullBinding);
    }
    EXPECT_THROW(static_cast<void>(functions->Run<int, ThrowingFunction>(3)), std::runtime_error);
}

TEST_F(MVCFunctionBinderTest, FunctionBinderNeverInjectedRefusesToRun) {
    // Constructed directly, so it has no injection binder to make functions with.
    quarry::MVCFunctionBinder loose;

    EXPECT_THROW(static_cast<void>(loose.Run<int, CountRunsFunction>()), toolkit::InjectionException);
}

TEST(MVCFunctionTypes, GenericArgumentsAreTheResultTypeThenTheParameterTypes) {
    using toolkit::TypeKey;
    // Reduces each argument description to its key. The functions are built without injection, so
    // their type lists must not depend on it.
    const auto keys = [](const quarry::IMVCCommandBody& function) {
        std::vector<TypeKey> result;
        for (const toolkit::ValueType& type : function.GetGenericArguments()) {
            result.push_back(type.key);
        }
        return result;
    };

    EXPECT_THAT(keys(EchoFunction()), ElementsAre(TypeKey::Of<double>(), TypeKey::Of<double>()));
    // The shared_ptr<Ore> parameter is listed under the key of Ore, the type it points to.
    EXPECT_THAT(keys(WeighFunction()), ElementsAre(TypeKey::Of<double>(), TypeKey::Of<double>(), TypeKey::Of<int>(),
                                                   TypeKey::Of<std::string>(), TypeKey::Of<Ore>()));
    // A void function has no result entry, so its list starts with the first parameter and is
    // empty when there are none.
    EXPECT_THAT(keys(NoteFunction()), ElementsAre(TypeKey::Of<std::string>(), TypeKey::Of<int>()));
    EXPECT_TRUE(keys(InspectFunction()).empty());
}

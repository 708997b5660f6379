/*
 * Checks which context serves a function when two contexts share one function binder. The first
 * root made supplies the binder, and the second context resolves to that same object. Functions
 * run through it hand back what they were injected with, so the tests can compare those objects
 * with the members of each context. The order in which the roots are made therefore decides the
 * expected results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/FrameworkFixture.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/function/MVCFunction.hpp"
#include "framework/update/IUpdateProvider.hpp"

namespace {

/// Gives back the update provider it was injected with.
class UpdateProviderOfFunction final : public quarry::MVCFunction<std::shared_ptr<quarry::IUpdateProvider>> {
public:
    void Inject(toolkit::Injector& injector) override {
        // Keeps the base injection, which this override would otherwise replace.
        MVCFunction::Inject(injector);
        injector.Get(updates);
    }
    std::shared_ptr<quarry::IUpdateProvider> Execute() override { return updates; }

private:
    std::shared_ptr<quarry::IUpdateProvider> updates;
};

// Has no Inject of its own, so the value it returns is the one the inherited Inject put into
// commandBinder.
class CommandBinderOfFunction final : public quarry::MVCFunction<std::shared_ptr<quarry::IMVCCommandBinder>> {
public:
    std::shared_ptr<quarry::IMVCCommandBinder> Execute() override { return commandBinder; }
};

class SharedFunctionBinderTest : public framework_test::FrameworkFixture {};

}  // namespace

TEST_F(SharedFunctionBinderTest, FunctionRunFromASecondContextsCodeIsInjectedFromTheFirstContext) {
    // Must be made before UIRoot, because the first context is the one whose binder is shared.
    const auto game = MakeRoot("GameRoot")->context();
    const auto ui = MakeRoot("UIRoot")->context();
    const auto functions = ui->injectionBinder->GetInstance<quarry::IMVCFunctionBinder>();
    EXPECT_EQ(functions, game->functionBinder);

    const auto updates = functions->Run<std::shared_ptr<quarry::IUpdateProvider>, UpdateProviderOfFunction>();
    const auto commands = functions->Run<std::shared_ptr<quarry::IMVCCommandBinder>, CommandBinderOfFunction>();

    EXPECT_EQ(updates, game->updateProvider);
    // Each context has its own update provider, so this rules out injection from the calling
    // context.
    EXPECT_NE(updates, ui->updateProvider);
    EXPECT_EQ(commands, game->commandBinder);
}

TEST_F(SharedFunctionBinderTest, FunctionBinderKeepsWorkingAfterTheFirstContextsRootIsDestroyed) {
    const auto gameRoot = MakeRoot("GameRoot");
    const auto game = gameRoot->context();
    const auto ui = MakeRoot("UIRoot")->context();
    // One frame runs before the destroy and one after it, so the function is run once the engine
    // has moved on without the root.
    engine.RunFrame(framework_test::kFrame);
    engine.GetScene().Destroy(gameRoot->GetGameObject());
    engine.RunFrame(framework_test::kFrame);

    const auto updates = ui->functionBinder->Run<std::shared_ptr<quarry::IUpdateProvider>, UpdateProviderOfFunction>();

    // The function still receives the provider of the destroyed root's context, not one from the
    // UI context.
    EXPECT_EQ(updates, game->updateProvider);
}

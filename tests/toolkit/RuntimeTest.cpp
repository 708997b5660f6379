/*
 * Checks that a runtime scope makes a fresh current runtime, gives back the previous one when it
 * ends, and runs its end steps in reverse order.
 */
#include "toolkit/Runtime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

class Context : public engine::Object {};

TEST(RuntimeTest, EachScopeIsFreshAndRestoresTheOneBefore) {
    toolkit::ScopedRuntime outer;
    // The outer runtime is filled first, otherwise finding the inner one empty would prove
    // nothing.
    outer.Get().SetFirstContext(std::make_shared<Context>());
    outer.Get().ViewCache().push_back(std::make_shared<Context>());
    {
        toolkit::ScopedRuntime inner;
        EXPECT_EQ(&toolkit::Runtime::Current(), &inner.Get());
        EXPECT_EQ(inner.Get().FirstContext(), nullptr);
        EXPECT_TRUE(inner.Get().ViewCache().empty());
        EXPECT_NE(inner.Get().SharedBinder(), outer.Get().SharedBinder());
    }
    EXPECT_EQ(&toolkit::Runtime::Current(), &outer.Get());
    EXPECT_NE(outer.Get().FirstContext(), nullptr);
}

TEST(RuntimeTest, ViewOperationContextKeepsTheFirstOffered) {
    toolkit::ScopedRuntime scope;
    const auto first = std::make_shared<Context>();
    scope.Get().OfferViewOperationContext(first);
    scope.Get().OfferViewOperationContext(std::make_shared<Context>());
    EXPECT_EQ(scope.Get().ViewOperationContext(), first);
}

TEST(RuntimeTest, EndStepsRunLastAddedFirstWhenTheRuntimeEnds) {
    // Declared outside the scope, because the steps write to it while the scope is ending.
    std::vector<int> order;
    {
        toolkit::ScopedRuntime scope;
        scope.Get().AtEnd([&] { order.push_back(1); });
        scope.Get().AtEnd([&] {
            order.push_back(2);
            // Step 2 runs first and adds step 3 while the runtime is ending. Step 3 is then the
            // last added, so it runs before step 1 and the order is 2, 3, 1.
            scope.Get().AtEnd([&] { order.push_back(3); });
        });
        EXPECT_TRUE(order.empty());
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

TEST(RuntimeTest, NoRuntimeIsCurrentOutsideAScope) {
    // Holds only if every scope opened earlier in the same process has ended.
    EXPECT_FALSE(toolkit::Runtime::HasCurrent());
}

}  // namespace

/*
 * Tests for SafeInvoke, which calls a callback with the given arguments when it is set and does
 * nothing when it is not. Each test wraps lambdas or empty functions in std::function and looks at
 * the effects left behind.
 */
#include "model/utils/ActionUtils.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using quarry::ActionUtils;

TEST(ActionUtilsTest, UnsetCallbacksAreSkipped) {
    // Calling an empty std::function throws std::bad_function_call, so the absence of an exception
    // shows that the call was skipped.
    EXPECT_NO_THROW(ActionUtils::SafeInvoke(std::function<void()>{}));
    EXPECT_NO_THROW(ActionUtils::SafeInvoke(std::function<void(int, double, std::string, bool)>{}, 1, 2.0, "x", true));
}

TEST(ActionUtilsTest, SetCallbacksReceiveEveryArgument) {
    std::string calls;
    ActionUtils::SafeInvoke(std::function<void()>([&] { calls += "0;"; }));
    ActionUtils::SafeInvoke(std::function<void(int)>([&](int a) { calls += std::to_string(a) + ";"; }), 1);
    ActionUtils::SafeInvoke(std::function<void(int, double)>(
                                [&](int a, double b) { calls += std::to_string(a) + "," + std::to_string(b) + ";"; }),
                            1, 2);
    ActionUtils::SafeInvoke(std::function<void(const std::string&, int, char)>(
                                [&](const std::string& a, int b, char c) { calls += a + std::to_string(b) + c + ";"; }),
                            "a", 3, 'c');
    ActionUtils::SafeInvoke(std::function<void(int, int, int, int)>(
                                [&](int a, int b, int c, int d) { calls += std::to_string(a + b + c + d); }),
                            1, 2, 3, 4);
    // One string collects all calls, so it also proves their order and that each ran once. The int
    // 2 arrives as a double and prints as 2.000000; the last call adds 1 + 2 + 3 + 4.
    EXPECT_EQ(calls, "0;1;1,2.000000;a3c;10");
}

TEST(ActionUtilsTest, ReferenceArgumentsReachTheCallersObject) {
    int counter = 0;
    const std::function<void(int&)> increment = [](int& value) { ++value; };
    ActionUtils::SafeInvoke(increment, counter);
    // Would still be 0 if the argument were copied on the way.
    EXPECT_EQ(counter, 1);
}

}  // namespace

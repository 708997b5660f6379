/*
 * Pins down the order in which a signal calls its listeners, which listeners count as the same,
 * and what may change while a dispatch is running. Typed listeners receive the arguments
 * themselves, and base listeners receive the signal and a list of values. Recorders write each
 * call to one shared log, and most checks compare that log with an expected sequence. Connections
 * returned by the signal are tested for taking off their own listener and for outliving the
 * signal.
 */
#include "toolkit/Signal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Object.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace {

using Log = std::vector<std::string>;

/// Writes its name (and the argument) to a shared log; stands in for mediators, models and binders.
class Recorder : public engine::Object {
public:
    // Keeps a reference to the log, so the log must live longer than the recorder.
    Recorder(Log& log, std::string name) : log(log), name(std::move(name)) {}

    void OnValue(int value) { log.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { log.push_back(name + "-other:" + std::to_string(value)); }
    // Logs the number of values and not their content: "c@1" means that c received one value,
    // whichever number was dispatched.
    void ReactTo(toolkit::SignalBase& signal, const std::vector<toolkit::Value>& values) {
        log.push_back(name + "@" + std::to_string(values.size()));
        lastSignal = &signal;
        // A copy, so a test can read the values after the dispatch has ended.
        lastValues = values;
    }

    toolkit::SignalBase* lastSignal = nullptr;
    std::vector<toolkit::Value> lastValues;

private:
    Log& log;
    std::string name;
};

struct Listeners {
    // Must stay above the recorders, which are given a reference to it when they are constructed.
    Log log;
    toolkit::Signal<int> signal;
    Recorder a{log, "a"};
    Recorder b{log, "b"};
    Recorder c{log, "c"};
};

class SignalTest : public ::testing::Test, public Listeners {};

TEST_F(SignalTest, DispatchOrderIsTypedOnceBaseOnceBase) {
    // The kinds are added in the reverse of the order they run in, so the result shows that the
    // kind decides first and the order of adding only counts within a kind.
    signal.AddOnceBaseListener(&c, &Recorder::ReactTo);
    signal.AddBaseListener(&b, &Recorder::ReactTo);
    signal.AddOnce(&c, &Recorder::OnValue);
    signal.AddListener(&b, &Recorder::OnValue);
    signal.AddListener(&a, &Recorder::OnValue);

    signal.Dispatch(1);
    signal.Dispatch(2);

    // The first dispatch runs typed b and a, one-time c, base b and one-time base c. The second
    // lacks both entries of c, because each was used up.
    EXPECT_EQ(log, (Log{"b:1", "a:1", "c:1", "b@1", "c@1", "b:2", "a:2", "b@1"}));
}

TEST_F(SignalTest, ListenerIdentityTable) {
    struct Case {
        const char* name;
        std::function<void(Listeners&)> add;
        Log expected;
    };
    const std::vector<Case> cases{
        {"same object and method twice runs once",
         [](Listeners& t) {
             // A member listener is identified by its object and method together, so the second
             // call adds nothing. The next two rows change only the object or only the method, and
             // both listeners run.
             t.signal.AddListener(&t.a, &Recorder::OnValue);
             t.signal.AddListener(&t.a, &Recorder::OnValue);
         },
         {"a:7"}},
        {"same method on two objects runs for both",
         [](Listeners& t) {
             t.signal.AddListener(&t.a, &Recorder::OnValue);
             t.signal.AddListener(&t.b, &Recorder::OnValue);
         },
         {"a:7", "b:7"}},
        {"two methods of one object run both",
         [](Listeners& t) {
             t.signal.AddListener(&t.a, &Recorder::OnValue);
             t.signal.AddListener(&t.a, &Recorder::OnOther);
         },
         {"a:7", "a-other:7"}},
        {"the same lambda added twice runs twice",
         [](Listeners& t) {
             // A lambda has no object and method to compare by, so even the same one added twice
             // makes two listeners.
             const auto lambda = [&t](int v) { t.log.push_back("lambda:" + std::to_string(v)); };
             (void)t.signal.AddListener(lambda);
             (void)t.signal.AddListener(lambda);
         },
         {"lambda:7", "lambda:7"}},
        {"removing by object and method takes off typed and one-time",
         [](Listeners& t) {
             t.signal.AddListener(&t.a, &Recorder::OnValue);
             t.signal.AddOnce(&t.a, &Recorder::OnValue);
             t.signal.AddListener(&t.b, &Recorder::OnValue);
             // One call removes both entries of a, the lasting and the one-time one, and leaves
             // the same method on b alone.
             t.signal.RemoveListener(&t.a, &Recorder::OnValue);
         },
         {"b:7"}},
        {"a base listener is kept once",
         [](Listeners& t) {
             t.signal.AddBaseListener(&t.a, &Recorder::ReactTo);
             t.signal.AddBaseListener(&t.a, &Recorder::ReactTo);
         },
         {"a@1"}},
        {"removing a base listener",
         [](Listeners& t) {
             t.signal.AddBaseListener(&t.a, &Recorder::ReactTo);
             t.signal.AddOnceBaseListener(&t.a, &Recorder::ReactTo);
             // Likewise takes off the lasting and the one-time base listener, so the log stays
             // empty.
             t.signal.RemoveBaseListener(&t.a, &Recorder::ReactTo);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listeners fresh;
        c.add(fresh);
        fresh.signal.Dispatch(7);
        EXPECT_EQ(fresh.log, c.expected);
    }
}

TEST_F(SignalTest, SnapshotRulesDuringDispatch) {
    struct Case {
        const char* name;
        std::function<void(Listeners&)> arrange;
        Log expected;  // two dispatches: 1 then 2
    };
    const std::vector<Case> cases{
        {"listener added during a dispatch first runs on the next",
         [](Listeners& t) {
             // One-time listeners run after the typed ones, so b is added when the typed stage of
             // dispatch 1 is over. It is first heard with 2, after a, which was added earlier.
             t.signal.AddOnce([&t](int) { t.signal.AddListener(&t.b, &Recorder::OnValue); });
             t.signal.AddListener(&t.a, &Recorder::OnValue);
         },
         {"a:1", "a:2", "b:2"}},
        {"one-time listener added during a dispatch runs on the next",
         [](Listeners& t) {
             t.signal.AddListener(&t.a, &Recorder::OnValue);
             // The inner listener joins the one-time list while that list is being run, and must
             // wait for dispatch 2 instead of being picked up at once.
             t.signal.AddOnce([&t](int) { t.signal.AddOnce(&t.b, &Recorder::OnValue); });
         },
         {"a:1", "a:2", "b:2"}},
        {"base listener added by a typed listener runs on the next",
         [](Listeners& t) { t.signal.AddOnce([&t](int) { t.signal.AddBaseListener(&t.c, &Recorder::ReactTo); }); },
         {"c@1"}},
        {"typed listener removing a later one",
         [](Listeners& t) {
             (void)t.signal.AddListener([&t](int) { t.signal.RemoveListener(&t.b, &Recorder::OnValue); });
             // Stands behind the lambda in the list, so it is removed before its turn in dispatch
             // 1. Additions wait for the next dispatch, but removals count at once.
             t.signal.AddListener(&t.b, &Recorder::OnValue);
             t.signal.AddListener(&t.a, &Recorder::OnValue);
         },
         {"a:1", "a:2"}},
        {"removed and added again during a dispatch runs on the next only",
         [](Listeners& t) {
             (void)t.signal.AddListener([&t](int value) {
                 // Limited to the first dispatch. Adding b again makes a new listener that does
                 // not take over the place of the removed one in the running dispatch, so "b:1" is
                 // missing and "b:2" is there.
                 if (value == 1) {
                     t.signal.RemoveListener(&t.b, &Recorder::OnValue);
                     t.signal.AddListener(&t.b, &Recorder::OnValue);
                 }
             });
             t.signal.AddListener(&t.b, &Recorder::OnValue);
         },
         {"b:2"}},
        {"base listener removed by a typed listener",
         [](Listeners& t) {
             // Typed and one-time listeners run before base ones, so this removal comes in time to
             // stop c in the very same dispatch.
             t.signal.AddOnce([&t](int) { t.signal.RemoveBaseListener(&t.c, &Recorder::ReactTo); });
             t.signal.AddBaseListener(&t.c, &Recorder::ReactTo);
         },
         {}},
        {"nested dispatch runs the listeners of its own start",
         [](Listeners& t) {
             t.signal.AddListener(&t.a, &Recorder::OnValue);
             t.signal.AddOnce([&t](int v) {
                 t.signal.AddListener(&t.b, &Recorder::OnValue);
                 // The inner dispatch starts after b was added, so it runs a, c and b with 10. The
                 // outer one started without b and never gives it 1. The one-time lambda is
                 // already used up and does not run again for 10 or 2.
                 t.signal.Dispatch(v * 10);
             });
             t.signal.AddListener(&t.c, &Recorder::OnValue);
         },
         {"a:1", "c:1", "a:10", "c:10", "b:10", "a:2", "c:2", "b:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listeners fresh;
        c.arrange(fresh);
        fresh.signal.Dispatch(1);
        fresh.signal.Dispatch(2);
        EXPECT_EQ(fresh.log, c.expected);
    }
}

TEST_F(SignalTest, OneTimeListenerIsNotCalledAgainByANestedDispatch) {
    int calls = 0;
    signal.AddOnce([&](int value) {
        ++calls;
        // Dispatches again from inside the one-time call. The listener must count as used before
        // it is called, or the nested 2 would raise calls to 2.
        if (value == 1) {
            signal.Dispatch(2);
        }
    });
    signal.Dispatch(1);
    signal.Dispatch(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalTest, ListenerRemovingItselfDuringItsCallStaysSafe) {
    // Declared before the listener is added, because the lambda captures it by reference and uses
    // the connection that AddListener returns afterwards.
    toolkit::Connection self;
    int calls = 0;
    self = signal.AddListener([&](int) {
        ++calls;
        self.Disconnect();
        // Runs after the listener has taken itself off and still uses captured references, so the
        // signal must keep the callable alive until the call returns.
        signal.AddListener(&a, &Recorder::OnValue);
    });
    signal.Dispatch(1);
    signal.Dispatch(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (Log{"a:2"}));
}

TEST_F(SignalTest, ListenerErrorLeavesDispatchAndSignalStaysUsable) {
    (void)signal.AddListener([&](int value) {
        if (value == 1) {
            // The removal happens just before the throw, so the signal has to finish its
            // bookkeeping although the dispatch is left by an exception.
            signal.RemoveListener(&b, &Recorder::OnValue);
            throw std::runtime_error("bad");
        }
    });
    signal.AddListener(&b, &Recorder::OnValue);
    EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
    signal.AddListener(&a, &Recorder::OnValue);
    signal.Dispatch(2);
    // The thrower is still connected but passes 2 by, b stays removed, and a, added after the
    // failure, is called as usual.
    EXPECT_EQ(log, (Log{"a:2"}));
}

TEST_F(SignalTest, BaseListenerReceivesSignalAndValuesInArgumentOrder) {
    class Record : public engine::Object {};
    toolkit::Signal<std::shared_ptr<Record>, int, std::string> rich;
    rich.AddBaseListener(&a, &Recorder::ReactTo);
    const auto record = std::make_shared<Record>();

    // The literal reaches the base listener as a std::string, the declared argument type, which is
    // how it is read back below.
    rich.Dispatch(record, 5, "mine");

    EXPECT_EQ(a.lastSignal, &rich);
    ASSERT_EQ(a.lastValues.size(), 3U);
    EXPECT_EQ(a.lastValues[0].As<std::shared_ptr<Record>>(), record);
    EXPECT_EQ(a.lastValues[1].As<int>(), 5);
    EXPECT_EQ(a.lastValues[2].As<std::string>(), "mine");
    ASSERT_EQ(rich.ArgumentTypes().size(), 3U);
    // A shared pointer argument is described by the key of the type it points to, the same key
    // that a binding for Record uses.
    EXPECT_EQ(rich.ArgumentTypes()[0].key, toolkit::TypeKey::Of<Record>());
    EXPECT_EQ(rich.ArgumentTypes()[2].key, toolkit::TypeKey::Of<std::string>());
}

TEST_F(SignalTest, ValuesABaseListenerKeepsStayItsOwnAndNoOtherDispatchKeepsItsValues) {
    class Record : public engine::Object {};
    toolkit::Signal<std::shared_ptr<Record>, int> mined;
    std::vector<std::shared_ptr<const std::vector<toolkit::Value>>> kept;
    const toolkit::ScopedConnection keeper =
        mined.AddBaseListener([&](toolkit::SignalBase& signal, const std::vector<toolkit::Value>& values) {
            // ShareValues recognises the very list that the signal passed in. An equal copy is not
            // that list and gives null.
            EXPECT_EQ(signal.ShareValues(std::vector<toolkit::Value>(values)), nullptr) << "a copy is not shared";
            if (kept.empty()) {
                // Only the list of the first dispatch is kept; the later two go by without an
                // owner.
                kept.push_back(signal.ShareValues(values));
            }
        });
    auto first = std::make_shared<Record>();
    auto second = std::make_shared<Record>();
    const std::weak_ptr<Record> firstAlive = first;
    const std::weak_ptr<Record> secondAlive = second;

    mined.Dispatch(first, 1);
    mined.Dispatch(second, 2);
    mined.Dispatch(nullptr, 3);
    // From here on the weak pointers show only what the signal and the kept list still hold.
    first.reset();
    second.reset();

    ASSERT_EQ(kept.size(), 1U);
    ASSERT_NE(kept[0], nullptr);
    EXPECT_EQ(kept[0]->at(1).As<int>(), 1) << "later dispatches never write into a kept list";
    // The kept list owns the first record until kept is cleared, while the second went away with
    // its own dispatch.
    EXPECT_FALSE(firstAlive.expired());
    EXPECT_TRUE(secondAlive.expired()) << "a list nobody kept holds nothing after its dispatch";
    kept.clear();
    EXPECT_TRUE(firstAlive.expired());
}

TEST_F(SignalTest, SignalsOfNoAndRepeatedArgumentTypesDispatch) {
    toolkit::Signal<> bare;
    // Both arguments have the same type, so they can only be told apart by position: "x" and "y"
    // must arrive as "xy".
    toolkit::Signal<std::string, std::string> pair;
    std::string heard;
    (void)bare.AddListener([&] { heard += "bare;"; });
    (void)pair.AddListener([&](const std::string& first, const std::string& second) { heard += first + second; });
    bare.AddBaseListener(&a, &Recorder::ReactTo);
    bare.Dispatch();
    pair.Dispatch("x", "y");
    EXPECT_EQ(heard, "bare;xy");
    EXPECT_EQ(log, (Log{"a@0"}));
    EXPECT_TRUE(bare.ArgumentTypes().empty());
}

TEST_F(SignalTest, ConnectionTakesOffItsOwnListenerOnly) {
    int first = 0;
    int second = 0;
    toolkit::Connection one = signal.AddListener([&](int) { ++first; });
    const toolkit::Connection two = signal.AddListener([&](int) { ++second; });
    const toolkit::Connection member = signal.AddListener(&a, &Recorder::OnValue);
    EXPECT_TRUE(one.IsConnected());
    // Ends the first lambda before any dispatch, so first stays 0 while second still counts.
    one.Disconnect();
    signal.Dispatch(1);
    EXPECT_FALSE(one.IsConnected());
    EXPECT_TRUE(two.IsConnected());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    signal.RemoveListener(&a, &Recorder::OnValue);
    // Removing by object and method also ends the connection that was returned when the listener
    // was added.
    EXPECT_FALSE(member.IsConnected());
}

TEST_F(SignalTest, ScopedConnectionEndsWithItsOwner) {
    auto signalOwnedElsewhere = std::make_unique<toolkit::Signal<int>>();
    toolkit::ScopedConnection outlived = signalOwnedElsewhere->AddListener(&a, &Recorder::OnValue);
    {
        toolkit::ScopedConnection scoped = signal.AddListener(&b, &Recorder::OnValue);
        // The moved connection takes over the listener, which still hears 1. Both objects end with
        // the block, so the dispatch of 2 reaches nobody.
        toolkit::ScopedConnection moved = std::move(scoped);
        signal.Dispatch(1);
    }
    signal.Dispatch(2);
    // The signal goes before its connection, which must notice this and accept a later Disconnect
    // without touching the destroyed signal.
    signalOwnedElsewhere.reset();
    EXPECT_FALSE(outlived.IsConnected());
    outlived.Disconnect();
    EXPECT_EQ(log, (Log{"b:1"}));
}

}  // namespace

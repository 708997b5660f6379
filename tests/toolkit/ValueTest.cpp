/*
 * Pins how a Value stores plain data and shared references and what it hands back. As reads the
 * content as a requested type, Convert applies the same number rules without storing first, and
 * ValueType::accepts is a stricter match that allows no number conversion. Refusals arrive as a
 * ValueException whose type tells a mismatch from a narrowing. The small enum, struct and class
 * hierarchy below supply contents that are neither numbers nor strings.
 */
#include "toolkit/Value.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/scene/TypeName.hpp"
#include "toolkit/ValueException.hpp"

namespace {

// The std::uint8_t base matters to the mismatch test: even a read as exactly that underlying type
// must be refused.
enum class Cause : std::uint8_t { Purchase = 0, Reward = 1 };

struct NodeId {
    int x = 0;
    int y = 0;
    bool operator==(const NodeId&) const = default;
};

// Object is a virtual base, so a static_cast from Object down to these types is not allowed by the
// language; reaching them from an Object pointer takes a dynamic cast.
class IRecord : public virtual engine::Object {};
class IOther : public virtual engine::Object {};
class Record : public IRecord {};

TEST(ValueTest, PlainValuesReadBackExactly) {
    EXPECT_EQ(toolkit::Value(42).As<int>(), 42);
    EXPECT_EQ(toolkit::Value(2.5).As<double>(), 2.5);
    EXPECT_EQ(toolkit::Value(true).As<bool>(), true);
    EXPECT_EQ(toolkit::Value(Cause::Reward).As<Cause>(), Cause::Reward);
    // Character literals and string views are both read back as std::string.
    EXPECT_EQ(toolkit::Value("gold").As<std::string>(), "gold");
    EXPECT_EQ(toolkit::Value(std::string_view("gem")).As<std::string>(), "gem");
    EXPECT_EQ(toolkit::Value(NodeId{3, 4}).As<NodeId>(), (NodeId{3, 4}));
}

TEST(ValueTest, MismatchThrowsTypedErrorNamingBothTypes) {
    struct Case {
        const char* name;
        toolkit::Value value;
        std::function<void(const toolkit::Value&)> read;
        std::string wanted;
    };
    // Each case pairs a stored content with a read that must fail. The wanted text is the part of
    // the message that names the requested type; for a shared pointer that is the pointee, such as
    // IRecord, without the pointer around it.
    const std::vector<Case> cases{
        {"string as int", toolkit::Value("a"), [](const toolkit::Value& v) { (void)v.As<int>(); }, "int"},
        {"enum as its number", toolkit::Value(Cause::Purchase),
         [](const toolkit::Value& v) { (void)v.As<std::uint8_t>(); }, engine::TypeNameOf<std::uint8_t>()},
        {"bool as a number", toolkit::Value(true), [](const toolkit::Value& v) { (void)v.As<int>(); }, "int"},
        {"reference as plain", toolkit::Value(std::make_shared<Record>()),
         [](const toolkit::Value& v) { (void)v.As<int>(); }, "int"},
        {"plain as reference", toolkit::Value(1),
         [](const toolkit::Value& v) { (void)v.As<std::shared_ptr<IRecord>>(); }, "IRecord"},
        {"reference as unrelated interface", toolkit::Value(std::make_shared<Record>()),
         [](const toolkit::Value& v) { (void)v.As<std::shared_ptr<IOther>>(); }, "IOther"},
        {"empty as plain", toolkit::Value(), [](const toolkit::Value& v) { (void)v.As<int>(); }, "int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read(c.value);
            ADD_FAILURE() << "no error";
        } catch (const toolkit::ValueException& error) {
            EXPECT_EQ(error.Type(), toolkit::ValueExceptionType::TypeMismatch);
            EXPECT_EQ(error.TypeCode(), 0);
            // The held type's name is taken from the value itself, so the empty value is checked
            // in the same way as the others.
            EXPECT_NE(std::string(error.what()).find(c.value.TypeName()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.wanted), std::string::npos) << error.what();
        }
    }
}

/// One number handed on as another type, read back from a value (`As`) and converted directly (`Convert`), which
/// must agree: the rule is one for released values, jumps, run commands and function arguments.
struct NumberCase {
    std::string name;
    std::function<double()> read;
    std::function<double()> convert;
    double given;
    // No value means the number must be handed on; otherwise this is the type of error expected
    // from both routes.
    std::optional<toolkit::ValueExceptionType> refusal;
};

// To is given by the caller and From is deduced from the argument, so the literal's type chooses
// the case: 3 is an int and 3u an unsigned int. The lambdas copy the number, since they run after
// this function has returned. Results are widened to double to let one table hold every target
// type, which is exact for the numbers accepted below.
template <typename To, typename From>
NumberCase HandOn(std::string name, From given, std::optional<toolkit::ValueExceptionType> refusal = {}) {
    return NumberCase{std::move(name), [given] { return static_cast<double>(toolkit::Value(given).As<To>()); },
                      [given] { return static_cast<double>(toolkit::Value::Convert<To>(given)); },
                      static_cast<double>(given), refusal};
}

TEST(ValueTest, NumbersReachTypesThatHoldEveryValueOfTheirOwnAndIntegersReachDouble) {
    constexpr auto narrowing = toolkit::ValueExceptionType::Narrowing;
    // The types decide, not the number at hand: std::int64_t 5 would fit an std::int32_t but is
    // refused, as is 2.0 to int. std::int16_t may become float because its whole range fits into
    // 24 bits of precision, while 16'777'217 is 2^24 + 1, the first integer a float cannot hold.
    // An integer may become double even from 64 bits. A bool is no number here, so it gives a
    // mismatch and not a narrowing.
    const std::vector<NumberCase> cases{
        HandOn<double>("int to double", -7),
        HandOn<std::int64_t>("int32 to int64", std::int32_t{-2'000'000'000}),
        HandOn<double>("float to double", 0.1f),
        HandOn<float>("int16 to float", std::int16_t{-32'000}),
        HandOn<std::int32_t>("uint16 to int32", std::uint16_t{65'000}),
        HandOn<double>("uint32 to double", std::uint32_t{4'000'000'000u}),
        HandOn<float>("double to float", 0.1, narrowing),
        HandOn<std::int32_t>("int64 to int32", std::int64_t{5}, narrowing),
        HandOn<int>("double to int", 2.0, narrowing),
        HandOn<float>("int32 to float: above 2^24 it would round", 16'777'217, narrowing),
        HandOn<double>("int64 to double", std::int64_t{1}),
        HandOn<std::uint32_t>("signed to unsigned", 3, narrowing),
        HandOn<std::int32_t>("uint32 to int32", 3u, narrowing),
        HandOn<int>("bool to int", true, toolkit::ValueExceptionType::TypeMismatch),
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both routes go through the same checks, so a rule changed in only one of them fails
        // here.
        for (const auto& handOn : {c.read, c.convert}) {
            if (!c.refusal) {
                EXPECT_EQ(handOn(), c.given);
                continue;
            }
            try {
                static_cast<void>(handOn());
                ADD_FAILURE() << "a number that could lose its value was handed on";
            } catch (const toolkit::ValueException& error) {
                EXPECT_EQ(error.Type(), *c.refusal) << error.what();
            }
        }
    }
}

TEST(ValueTest, ConvertLeavesOtherTypesToTheirOwnConversions) {
    const auto record = std::make_shared<Record>();
    // Outside the number rules, Convert still allows what C++ converts by itself: a derived
    // pointer to its base, a literal to a string, an enum to itself.
    EXPECT_EQ(toolkit::Value::Convert<std::shared_ptr<IRecord>>(record), record);
    EXPECT_EQ(toolkit::Value::Convert<std::string>("seam"), "seam");
    EXPECT_EQ(toolkit::Value::Convert<Cause>(Cause::Reward), Cause::Reward);
}

TEST(ValueTest, DerivedRecordReachesItsInterface) {
    const auto record = std::make_shared<Record>();
    const toolkit::Value value(record);
    EXPECT_TRUE(value.IsReference());
    // The declared type is the pointee of the shared pointer, not the pointer type.
    EXPECT_EQ(value.DeclaredType(), typeid(Record));
    EXPECT_EQ(value.TypeName(), "Record");
    EXPECT_EQ(value.As<std::shared_ptr<IRecord>>(), record);
    EXPECT_EQ(value.As<std::shared_ptr<Record>>(), record);
    EXPECT_TRUE(value.Is<std::shared_ptr<engine::Object>>());
    EXPECT_FALSE(value.Is<std::shared_ptr<IOther>>());
}

TEST(ValueTest, InterfaceDeclaredValueStillReadsAsItsObjectType) {
    const std::shared_ptr<IRecord> record = std::make_shared<Record>();
    const toolkit::Value value(record);
    // The two names part here: DeclaredType keeps the static type the value was made from, while
    // TypeName follows the object it points to.
    EXPECT_EQ(value.DeclaredType(), typeid(IRecord));
    EXPECT_EQ(value.TypeName(), "Record");
    // The read looks at the object, so a value declared as the interface can still be taken as the
    // concrete class.
    EXPECT_NE(value.As<std::shared_ptr<Record>>(), nullptr);
}

TEST(ValueTest, NullReferenceAndEmptyReadAsNullReferences) {
    // A typed null is null but not empty: it still remembers that it was declared as Record.
    const toolkit::Value nullRecord(std::shared_ptr<Record>{});
    const toolkit::Value empty;
    EXPECT_TRUE(nullRecord.IsNull());
    EXPECT_FALSE(nullRecord.IsEmpty());
    EXPECT_EQ(nullRecord.DeclaredType(), typeid(Record));
    // With no object to contradict the request, a null reads as any of these reference types, even
    // the unrelated IOther that a live Record refuses.
    EXPECT_EQ(nullRecord.As<std::shared_ptr<IOther>>(), nullptr);
    EXPECT_TRUE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(toolkit::Value(nullptr).IsEmpty());
    EXPECT_EQ(empty.As<std::shared_ptr<IRecord>>(), nullptr);
    // Zero is a stored number; null applies to references and the empty value.
    EXPECT_FALSE(toolkit::Value(0).IsNull());
}

TEST(ValueTest, ValueTypeMatchesByKeyAndAcceptance) {
    const auto recordType = toolkit::ValueType::Of<std::shared_ptr<IRecord>>();
    const auto countType = toolkit::ValueType::Of<int>();
    // The key is that of the pointee, so a shared pointer to IRecord and IRecord itself share one
    // key.
    EXPECT_EQ(recordType.key, toolkit::TypeKey::Of<IRecord>());
    EXPECT_EQ(recordType.name(), "IRecord");
    EXPECT_TRUE(recordType.accepts(toolkit::Value(std::make_shared<Record>())));
    EXPECT_FALSE(recordType.accepts(toolkit::Value(1)));
    EXPECT_EQ(countType.key, toolkit::TypeKey::Of<int>());
    EXPECT_TRUE(countType.accepts(toolkit::Value(1)));
    EXPECT_FALSE(countType.accepts(toolkit::Value(1.0)));
    // A signal's values match its argument types exactly, wider number types included.
    EXPECT_FALSE(toolkit::ValueType::Of<double>().accepts(toolkit::Value(1)));
}

}  // namespace

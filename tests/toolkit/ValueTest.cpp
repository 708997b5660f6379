#include "toolkit/Value.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/scene/TypeName.hpp"
#include "toolkit/ValueException.hpp"

namespace {

enum class Cause : std::uint8_t { Purchase = 0, Reward = 1 };

struct NodeId {
    int x = 0;
    int y = 0;
    bool operator==(const NodeId&) const = default;
};

class IRecord : public virtual engine::Object {};
class IOther : public virtual engine::Object {};
class Record : public IRecord {};

TEST(ValueTest, PlainValuesReadBackExactly) {
    EXPECT_EQ(toolkit::Value(42).As<int>(), 42);
    EXPECT_EQ(toolkit::Value(2.5).As<double>(), 2.5);
    EXPECT_EQ(toolkit::Value(true).As<bool>(), true);
    EXPECT_EQ(toolkit::Value(Cause::Reward).As<Cause>(), Cause::Reward);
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
    const std::vector<Case> cases{
        {"int as double", toolkit::Value(1), [](const toolkit::Value& v) { (void)v.As<double>(); }, "double"},
        {"int as int64", toolkit::Value(1), [](const toolkit::Value& v) { (void)v.As<std::int64_t>(); },
         engine::TypeNameOf<std::int64_t>()},
        {"string as int", toolkit::Value("a"), [](const toolkit::Value& v) { (void)v.As<int>(); }, "int"},
        {"enum as its number", toolkit::Value(Cause::Purchase),
         [](const toolkit::Value& v) { (void)v.As<std::uint8_t>(); }, engine::TypeNameOf<std::uint8_t>()},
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
            EXPECT_NE(std::string(error.what()).find(c.value.TypeName()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.wanted), std::string::npos) << error.what();
        }
    }
}

TEST(ValueTest, DerivedRecordReachesItsInterface) {
    const auto record = std::make_shared<Record>();
    const toolkit::Value value(record);
    EXPECT_TRUE(value.IsReference());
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
    EXPECT_EQ(value.DeclaredType(), typeid(IRecord));
    EXPECT_EQ(value.TypeName(), "Record");
    EXPECT_NE(value.As<std::shared_ptr<Record>>(), nullptr);
}

TEST(ValueTest, NullReferenceAndEmptyReadAsNullReferences) {
    const toolkit::Value nullRecord(std::shared_ptr<Record>{});
    const toolkit::Value empty;
    EXPECT_TRUE(nullRecord.IsNull());
    EXPECT_FALSE(nullRecord.IsEmpty());
    EXPECT_EQ(nullRecord.DeclaredType(), typeid(Record));
    EXPECT_EQ(nullRecord.As<std::shared_ptr<IOther>>(), nullptr);
    EXPECT_TRUE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(toolkit::Value(nullptr).IsEmpty());
    EXPECT_EQ(empty.As<std::shared_ptr<IRecord>>(), nullptr);
    EXPECT_FALSE(toolkit::Value(0).IsNull());
}

TEST(ValueTest, ValueTypeMatchesByKeyAndAcceptance) {
    const auto recordType = toolkit::ValueType::Of<std::shared_ptr<IRecord>>();
    const auto countType = toolkit::ValueType::Of<int>();
    EXPECT_EQ(recordType.key, toolkit::TypeKey::Of<IRecord>());
    EXPECT_EQ(recordType.name(), "IRecord");
    EXPECT_TRUE(recordType.accepts(toolkit::Value(std::make_shared<Record>())));
    EXPECT_FALSE(recordType.accepts(toolkit::Value(1)));
    EXPECT_EQ(countType.key, toolkit::TypeKey::Of<int>());
    EXPECT_TRUE(countType.accepts(toolkit::Value(1)));
    EXPECT_FALSE(countType.accepts(toolkit::Value(1.0)));
}

}  // namespace

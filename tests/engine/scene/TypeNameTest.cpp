/*
 * Checks that type names come out short: namespaces are dropped at every level, inside template
 * arguments too, both for types named at compile time and for an object seen through its base.
 */
#include "engine/scene/TypeName.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace outer::inner {
struct Record {};
template <typename T>
struct Box {};
}  // namespace outer::inner

namespace {
struct Hidden {};
}  // namespace

TEST(TypeNameTest, StripsNamespacesAndKeepsTemplateArguments) {
    EXPECT_EQ(engine::TypeNameOf<outer::inner::Record>(), "Record");
    EXPECT_EQ(engine::TypeNameOf<outer::inner::Box<outer::inner::Record>>(), "Box<Record>");
    EXPECT_EQ(engine::TypeNameOf<Hidden>(), "Hidden");
    EXPECT_EQ(engine::TypeNameOf<int>(), "int");
}

TEST(TypeNameTest, StripQualifiersTable) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // The second row nests a template in an argument list and keeps the space in "> >" as it is.
    constexpr std::array kCases{
        Case{"a::b::C", "C"},
        Case{"a::C<b::D, e::F<g::H> >", "C<D, F<H> >"},
        Case{"(anonymous namespace)::X", "X"},
        Case{"Plain", "Plain"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(engine::StripQualifiers(c.input), c.expected);
    }
}

struct PolymorphicBase {
    // A virtual member makes the type polymorphic; without one, typeid would report the static
    // type.
    virtual ~PolymorphicBase() = default;
};
struct PolymorphicDerived : PolymorphicBase {};

TEST(TypeNameTest, NamesTheDynamicType) {
    PolymorphicDerived derived;
    const PolymorphicBase& base = derived;
    EXPECT_EQ(engine::TypeNameOf(base), "PolymorphicDerived");
}

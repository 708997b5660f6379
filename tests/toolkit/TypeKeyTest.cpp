/*
 * Checks the identity, ordering and naming of type keys. Keys are compared with one taken in
 * another translation unit, put into hashed and ordered containers, and asked for their readable
 * names.
 */
#include "toolkit/TypeKey.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_set>

namespace outer {
// Left incomplete on purpose of the test: a key must be obtainable without the type's definition.
class OnlyDeclared;
template <typename T>
struct Box {};
struct Complete {};
}  // namespace outer

toolkit::TypeKey OnlyDeclaredKeyFromAnotherUnit();

namespace {

using toolkit::TypeKey;

class InAnonymousNamespace {};

TEST(TypeKeyTest, ATypeHasOneKeyInEveryTranslationUnit) {
    EXPECT_EQ(TypeKey::Of<outer::OnlyDeclared>(), OnlyDeclaredKeyFromAnotherUnit());
    // A const qualifier does not make a new type: both spellings give one key.
    EXPECT_EQ(TypeKey::Of<const outer::Complete>(), TypeKey::Of<outer::Complete>());
}

TEST(TypeKeyTest, DifferentTypesHaveDifferentKeys) {
    // A set merges equal keys, so a size of five proves that no two of these collide, Box<int> and
    // Box<float> included.
    const std::unordered_set<TypeKey> keys{TypeKey::Of<outer::OnlyDeclared>(), TypeKey::Of<outer::Complete>(),
                                           TypeKey::Of<outer::Box<int>>(), TypeKey::Of<outer::Box<float>>(),
                                           TypeKey::Of<int>()};
    EXPECT_EQ(keys.size(), 5u);
    std::map<TypeKey, int> ordered{{TypeKey::Of<int>(), 1}, {TypeKey::Of<outer::Complete>(), 2}};
    EXPECT_EQ(ordered.at(TypeKey::Of<outer::Complete>()), 2);
}

TEST(TypeKeyTest, NamesReadLikeTheEngineTypeNames) {
    struct Case {
        TypeKey key;
        const char* expected;
    };
    // Namespaces are dropped at every level, so outer::Box<outer::Complete> reads as
    // Box<Complete>.
    const Case cases[] = {
        {TypeKey::Of<outer::OnlyDeclared>(), "OnlyDeclared"},
        {TypeKey::Of<outer::Box<outer::Complete>>(), "Box<Complete>"},
        {TypeKey::Of<int>(), "int"},
        {TypeKey::Of<outer::Box<InAnonymousNamespace>>(), "Box<InAnonymousNamespace>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.Name(), c.expected);
    }
}

}  // namespace

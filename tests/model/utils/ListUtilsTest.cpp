/*
 * Tests for ListUtils, which appends, copies, slices, looks up and randomly draws elements of
 * vectors. Where chance is involved, a ScriptedRandomSource fixes the position drawn, so the
 * expected element is known. Lookups and draws that find nothing give an empty optional instead of
 * failing.
 */
#include "model/utils/ListUtils.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/utils/ScriptedRandomSource.hpp"

namespace {

using quarry::ListUtils;
using quarry::test::ScriptedRandomSource;

TEST(ListUtilsTest, AddAppendsInOrderAndReturnsTheFirstList) {
    std::vector<int> list{1, 2};
    const std::vector<int> other{3, 4};
    std::vector<int>& result = ListUtils::Add(list, other);
    // Compares addresses: the result must be the very list passed in, not an equal copy.
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ListUtilsTest, AddOfAListToItselfDoublesIt) {
    std::vector<std::string> list{"a", "b", "c"};
    // Growing the list can move its storage while it is also the source, so iterators taken before
    // the growth would dangle.
    ListUtils::Add(list, list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST(ListUtilsTest, CloneIsAnIndependentCopy) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> clone = ListUtils::Clone(list);
    clone.push_back(4);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clone, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ListUtilsTest, GetTakesAtMostTheFirstAmountElements) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListUtils::Get(list, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(ListUtils::Get(list, 5), list);
    EXPECT_TRUE(ListUtils::Get(list, 0).empty());
    // A negative amount counts as zero and must not turn into a huge unsigned size.
    EXPECT_TRUE(ListUtils::Get(list, -1).empty());
}

TEST(ListUtilsTest, TryToGetGivesNothingOutsideTheList) {
    const std::vector<int> list{10, 20, 30};
    EXPECT_EQ(ListUtils::TryToGet(list, 0), 10);
    EXPECT_EQ(ListUtils::TryToGet(list, 2), 30);
    EXPECT_EQ(ListUtils::TryToGet(list, 3), std::nullopt);
    EXPECT_EQ(ListUtils::TryToGet(list, -1), std::nullopt);
    EXPECT_EQ(ListUtils::TryToGet(std::vector<int>{}, 0), std::nullopt);
}

TEST(ListUtilsTest, RandomElementDrawsOverTheWholeList) {
    const std::vector<int> list{10, 20, 30};
    // With three elements the fractions cover indexes 0 to 2: 0.5 falls on 1, and 1.0 on the last
    // index, not one past it.
    ScriptedRandomSource random{0.0, 0.5, 1.0};
    EXPECT_EQ(ListUtils::RandomElement(list, random), 10);
    EXPECT_EQ(ListUtils::RandomElement(list, random), 20);
    EXPECT_EQ(ListUtils::RandomElement(list, random), 30);
}

TEST(ListUtilsTest, EmptyListsGiveNothingWithoutADraw) {
    std::vector<int> empty;
    // With nothing scripted, a draw would itself report a failure; the count below states the same
    // rule openly.
    ScriptedRandomSource random{};
    EXPECT_EQ(ListUtils::RandomElement(empty, random), std::nullopt);
    EXPECT_EQ(ListUtils::RandomRemoveElement(empty, random), std::nullopt);
    EXPECT_EQ(random.DrawCount(), 0);
}

TEST(ListUtilsTest, RandomRemoveElementRemovesTheFirstOccurrenceOfTheDrawnValue) {
    std::vector<int> list{7, 8, 7, 9};
    // Two thirds of the way from index 0 to 3 is index 2, the second 7. Removal then goes by value
    // and takes the 7 at index 0, which leaves 8, 7, 9.
    ScriptedRandomSource random{2.0 / 3.0};
    EXPECT_EQ(ListUtils::RandomRemoveElement(list, random), 7);
    EXPECT_EQ(list, (std::vector<int>{8, 7, 9}));
}

TEST(ListUtilsTest, RandomRemoveElementOfSharedObjectsRemovesThatObject) {
    // Holds the same number as `first`, but shared pointers compare by address, so only the drawn
    // object may go.
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> list{first, second};
    ScriptedRandomSource random{1.0};
    EXPECT_EQ(ListUtils::RandomRemoveElement(list, random), second);
    // Stops the test here on a wrong size, because front() on an empty list is undefined.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), first);
}

}  // namespace

/*
 * Checks the text form of a frame number, which counts either from the start of the run or, with
 * the prefix "L+", from the start of a level. Parse turns text into a reference or nothing,
 * Resolve turns a reference into a frame of the run once the level's start is known, and ToText
 * gives back the text that was read.
 */
#include "app/FrameReference.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace {

using quarry::FrameReference;

struct ParseCase {
    std::string_view text;
    std::optional<FrameReference> expected;
};

// Zero is refused as an absolute frame but taken after "L+". The whole text must match, so a
// leading space or a trailing letter is refused, and the last case has more digits than a 64-bit
// number can hold.
const std::array kParseCases{
    ParseCase{"120", FrameReference::Absolute(120)},
    ParseCase{"1", FrameReference::Absolute(1)},
    ParseCase{"L+0", FrameReference::FromLevelStart(0)},
    ParseCase{"L+30", FrameReference::FromLevelStart(30)},
    ParseCase{"0", std::nullopt},
    ParseCase{"-3", std::nullopt},
    ParseCase{"L-5", std::nullopt},
    ParseCase{"L+-5", std::nullopt},
    ParseCase{"L+", std::nullopt},
    ParseCase{"L", std::nullopt},
    ParseCase{"l+3", std::nullopt},
    ParseCase{"L+3x", std::nullopt},
    ParseCase{" 12", std::nullopt},
    ParseCase{"L+99999999999999999999", std::nullopt},
};

TEST(FrameReferenceTest, ReadsAbsoluteFramesAndFramesFromTheLevelStartOnly) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FrameReference::Parse(c.text), c.expected);
    }
}

TEST(FrameReferenceTest, LevelStartIsFrameZeroOfTheCount) {
    EXPECT_EQ(FrameReference::FromLevelStart(0).Resolve(7), 7);
    // The offset is added to the start frame: 30 + 7 = 37.
    EXPECT_EQ(FrameReference::FromLevelStart(30).Resolve(7), 37);
    // Without a level start there is no frame to give, while an absolute reference below resolves
    // with or without one.
    EXPECT_EQ(FrameReference::FromLevelStart(0).Resolve(std::nullopt), std::nullopt);
    EXPECT_EQ(FrameReference::Absolute(120).Resolve(std::nullopt), 120);
    EXPECT_EQ(FrameReference::Absolute(120).Resolve(7), 120);
}

TEST(FrameReferenceTest, WritesItselfAsItIsRead) {
    for (const std::string_view text : {"120", "L+0", "L+30"}) {
        EXPECT_EQ(FrameReference::Parse(text)->ToText(), text);
    }
}

}  // namespace

/*
 * Checks how text is split into runs of words and sprite names, including malformed tags, which
 * stay in the words.
 */
#include "engine/ui/TextRuns.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

using TextRun = engine::TextRuns::Run;

// A run's flag is true for a sprite name and false for words.
struct SplitCase {
    std::string_view text;
    std::vector<TextRun> runs;
};

// With a tag opened twice, the last opening before the bracket closes wins and the earlier one
// stays text.
TEST(TextRunsTest, SpriteTagsAreCutOutOfTheWords) {
    const std::array cases{
        SplitCase{"<sprite=02> 1.5K", {{true, "02"}, {false, " 1.5K"}}},
        SplitCase{"Cost <sprite=02>", {{false, "Cost "}, {true, "02"}}},
        SplitCase{"<sprite=a><sprite=b>", {{true, "a"}, {true, "b"}}},
        SplitCase{"plain words", {{false, "plain words"}}},
        SplitCase{"", {}},
        SplitCase{"<sprite=> empty name", {{false, "<sprite=> empty name"}}},
        SplitCase{"unclosed <sprite=02", {{false, "unclosed <sprite=02"}}},
        SplitCase{"<sprite=<sprite=02>", {{false, "<sprite="}, {true, "02"}}},
        SplitCase{"1 < 2 <b>bold</b>", {{false, "1 < 2 <b>bold</b>"}}},
    };
    // Reused across the cases and filled beforehand, so Split must replace old content, even for
    // empty text.
    std::vector<TextRun> runs{{false, "left over from before"}};
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        engine::TextRuns::Split(c.text, runs);
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace

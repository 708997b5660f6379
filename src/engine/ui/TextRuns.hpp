#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// A label's text cut into the words it writes and the images set in it. A tag `<sprite=NAME>` stands for the
/// image NAME (the picture Resources/Sprites/NAME.png), drawn a line high where the tag stands; a `<` that does
/// not open a whole tag with a name is written as it stands.
class TextRuns {
public:
    struct Run {
        /// An image instead of words.
        bool isSprite = false;
        /// The words, or the image's name: a view into the text that was split.
        std::string_view text;

        friend bool operator==(const Run& a, const Run& b) = default;
    };

    /// Replaces `runs` with the runs of `text`, in order; no run is empty.
    static void Split(std::string_view text, std::vector<Run>& runs);
};

}  // namespace engine

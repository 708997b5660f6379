/*
 * Scans a text from tag start to tag start, and puts out the words gathered so far whenever a
 * whole tag closes them. The runs are views, so the text must outlive them.
 */
#include "engine/ui/TextRuns.hpp"

namespace engine {

namespace {

constexpr std::string_view kSpriteTagStart = "<sprite=";

}  // namespace

void TextRuns::Split(std::string_view text, std::vector<Run>& runs) {
    runs.clear();
    std::size_t wordsFrom = 0;
    std::size_t at = text.find(kSpriteTagStart);
    while (at != std::string_view::npos) {
        const std::size_t nameFrom = at + kSpriteTagStart.size();
        const std::size_t end = text.find('>', nameFrom);
        // With no closing bracket from here on, no later tag can be whole either; the rest becomes
        // words.
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view name = text.substr(nameFrom, end - nameFrom);
        // A name cannot hold another tag's start: "<sprite=<sprite=02>" writes its first part as words.
        const bool isTag = !name.empty() && name.find('<') == std::string_view::npos;
        if (isTag) {
            if (at > wordsFrom) {
                runs.push_back({false, text.substr(wordsFrom, at - wordsFrom)});
            }
            runs.push_back({true, name});
            wordsFrom = end + 1;
        }
        // A rejected start is passed by one character only, so a tag inside it is still found:
        // "<sprite=<sprite=02>" gives the words "<sprite=" and the image "02".
        at = text.find(kSpriteTagStart, isTag ? end + 1 : at + 1);
    }
    if (wordsFrom < text.size()) {
        runs.push_back({false, text.substr(wordsFrom)});
    }
}

}  // namespace engine

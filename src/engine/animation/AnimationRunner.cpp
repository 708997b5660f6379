/*
 * Advances registered objects that may add or remove entries, themselves included, while the pass
 * is running. Removal only blanks a slot during a pass, and the blanks are swept out when it ends.
 */
#include "engine/animation/AnimationRunner.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "engine/animation/IAnimated.hpp"

namespace engine {

void AnimationRunner::Add(IAnimated& animated) {
    assert(std::find(entries.begin(), entries.end(), &animated) == entries.end() && "added twice");
    entries.push_back(&animated);
}

void AnimationRunner::Remove(IAnimated& animated) {
    std::replace(entries.begin(), entries.end(), &animated, static_cast<IAnimated*>(nullptr));
    if (!isAdvancing) {
        RemoveEmptySlots();
    }
}

void AnimationRunner::Advance(float seconds) {
    isAdvancing = true;
    // The count is taken once, which leaves out entries appended by the pass; indexing stays valid
    // even if an append reallocates the list.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IAnimated* animated = entries[i]) {
            animated->Advance(seconds);
        }
    }
    isAdvancing = false;
    RemoveEmptySlots();
}

void AnimationRunner::RemoveEmptySlots() {
    entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
}

}  // namespace engine

#pragma once

#include <vector>

namespace engine {

class IAnimated;

/// Moves the engine's animators and timelines on, once per frame in the animation phase (one runner per engine).
/// Order: in the order they were added (components add themselves when enabled). One added during a pass first
/// moves in the next frame; one removed during a pass is not moved again in it.
/// Warning: an entry must be removed before it is destroyed.
class AnimationRunner {
public:
    void Add(IAnimated& animated);
    /// Nothing for an entry that is not there.
    void Remove(IAnimated& animated);
    void Advance(float seconds);

private:
    void RemoveEmptySlots();

    /// Removed entries leave an empty slot while a pass runs, so the pass can walk by index.
    std::vector<IAnimated*> entries;
    bool isAdvancing = false;
};

}  // namespace engine

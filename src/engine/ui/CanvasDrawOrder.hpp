#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Canvas;
class Display;

/// The display's top-level canvases in the order they are drawn (see `Canvas`): by ascending sort order, then in
/// the scene's hierarchy order. Drawing walks it forwards and hit tests walk it backwards, so what the player sees
/// on top is what the pointer finds first.
class CanvasDrawOrder {
public:
    /// Sorts the canvases now, in buffers kept for the next call; the list stays valid until then or the end of the
    /// frame. Canvases marked for destruction are left out.
    [[nodiscard]] const std::vector<const Canvas*>& Sort(const Display& display);

private:
    struct Entry {
        const Canvas* canvas = nullptr;
        std::vector<std::size_t> hierarchyPath;
    };

    std::vector<Entry> entries;
    std::vector<const Canvas*> sorted;
};

}  // namespace engine

/*
 * Builds the draw list in two reused buffers: entries holds each canvas with its sort key, and
 * sorted holds the bare pointers handed out. Sort filters the display's canvases, writes a
 * hierarchy path for each and orders them by sort order, then path.
 */
#include "engine/ui/CanvasDrawOrder.hpp"

#include <algorithm>

#include "engine/camera/Display.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

// Matches by address; an object that is not among the siblings would give their count as its
// index.
template <typename Siblings>
std::size_t IndexAmong(const Siblings& siblings, const GameObject& object) {
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &object) - siblings.begin());
}

/// The sibling index of each object from the scene's root down to `object`: comparing two paths compares the
/// objects' places in hierarchy order.
void WriteHierarchyPath(const GameObject& object, std::vector<std::size_t>& path) {
    path.clear();
    for (const GameObject* current = &object; current; current = current->GetParent()) {
        const GameObject* parent = current->GetParent();
        path.push_back(parent ? IndexAmong(parent->GetChildren(), *current)
                              : IndexAmong(current->GetScene().RootObjects(), *current));
    }
    // The walk went from the object upwards, but comparison has to begin at the root.
    std::reverse(path.begin(), path.end());
}

}  // namespace

const std::vector<const Canvas*>& CanvasDrawOrder::Sort(const Display& display) {
    std::size_t count = 0;
    for (const Canvas* canvas : display.Canvases()) {
        if (canvas->IsMarkedForDestruction() || !canvas->IsTopLevel()) {
            continue;
        }
        // Overwrites old entries before adding new ones, so their path buffers are used again.
        if (count == entries.size()) {
            entries.emplace_back();
        }
        entries[count].canvas = canvas;
        ++count;
    }
    entries.resize(count);
    // A single canvas needs no comparing, so its path is not written and may be out of date.
    if (count > 1) {
        for (Entry& entry : entries) {
            WriteHierarchyPath(entry.canvas->GetGameObject(), entry.hierarchyPath);
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.canvas->SortOrder() != b.canvas->SortOrder()) {
                return a.canvas->SortOrder() < b.canvas->SortOrder();
            }
            // Compares number by number from the root: {0, 2} comes before {0, 10}, and both come
            // before {1}.
            return a.hierarchyPath < b.hierarchyPath;
        });
    }
    sorted.clear();
    for (const Entry& entry : entries) {
        sorted.push_back(entry.canvas);
    }
    return sorted;
}

}  // namespace engine

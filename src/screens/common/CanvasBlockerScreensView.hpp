#pragma once

#include <memory>

#include "engine/ui/CanvasGroup.hpp"
#include "framework/screen/MVCScreenView.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// A full-screen screen that draws nothing and, while open, takes every press away from the controls below it
/// and from the world.
class CanvasBlockerScreensView final : public MVCScreenView<> {
public:
    void Block() { SetBlocking(true); }
    void UnBlock() { SetBlocking(false); }
    [[nodiscard]] const std::shared_ptr<engine::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }

    /// Reads "_canvasGroup" (a path).
    void ReadFields(const engine::TemplateFields& fields);

private:
    void SetBlocking(bool blocks);

    std::shared_ptr<engine::CanvasGroup> _canvasGroup;
};

}  // namespace quarry

/*
 * Switches raycast blocking on a canvas group that comes from the template; while no group is set,
 * blocking and unblocking both do nothing.
 */
#include "screens/common/CanvasBlockerScreensView.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void CanvasBlockerScreensView::SetBlocking(bool blocks) {
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(blocks);
    }
}

void CanvasBlockerScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadComponentReference<engine::CanvasGroup>("_canvasGroup",
                                                       [this](const auto& group) { _canvasGroup = group; });
}

}  // namespace quarry

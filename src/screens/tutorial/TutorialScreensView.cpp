/*
 * Collects the overlay's parts from its template for the steps to drive through the getters. A
 * part stays null until its callback stores it, which is why the steps test a part before using
 * it.
 */
#include "screens/tutorial/TutorialScreensView.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void TutorialScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    // Game objects are kept as plain pointers that own nothing, while the components below are
    // held by shared_ptr.
    fields.ReadReference("descriptionPanel", [this](engine::GameObject& object) { descriptionPanel = &object; });
    fields.ReadComponentReference<TypeWriter>("descriptionText",
                                              [this](const auto& writer) { descriptionText = writer; });
    fields.ReadReference("maskPanel", [this](engine::GameObject& object) { maskPanel = &object; });
    fields.ReadComponentReference<engine::RectTransform>("maskButton", [this](const auto& rect) { maskButton = rect; });
    fields.ReadComponentReference<engine::Image>("maskImage", [this](const auto& image) { maskImage = image; });
    fields.ReadComponentReference<engine::RectTransform>("arrow", [this](const auto& rect) { arrow = rect; });
}

}  // namespace quarry

#pragma once

#include <memory>

#include "engine/animation/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "screens/tutorial/TypeWriter.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The tutorial overlay: the dark cover with its cut-out over the control to press, the image inside the cut-out,
/// the pointing arrow and the instruction text. The steps show and hide it; unlike other views its mediator hears
/// nothing of that.
class TutorialScreensView final : public MVCScreenView<> {
public:
    static constexpr int kTutorialLayer = 10;

    /// Observed: the parts live under this view's own object.
    [[nodiscard]] engine::GameObject* GetDescriptionPanel() const { return descriptionPanel; }
    [[nodiscard]] const std::shared_ptr<TypeWriter>& GetDescriptionText() const { return descriptionText; }
    [[nodiscard]] engine::GameObject* GetMaskPanel() const { return maskPanel; }
    /// The cut-out: a step moves, sizes and scales it over the control to press.
    [[nodiscard]] const std::shared_ptr<engine::RectTransform>& GetMaskButton() const { return maskButton; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& GetMaskImage() const { return maskImage; }
    /// The arrow; its own looping animation is its object's `engine::Animator`.
    [[nodiscard]] const std::shared_ptr<engine::RectTransform>& GetArrow() const { return arrow; }

    /// Reads "descriptionPanel", "descriptionText", "maskPanel", "maskButton", "maskImage" and "arrow" (paths).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    /// Showing and hiding the overlay does not toggle its mediator.
    void OnEnable() override {}
    void OnDisable() override {}

private:
    engine::GameObject* descriptionPanel = nullptr;
    std::shared_ptr<TypeWriter> descriptionText;
    engine::GameObject* maskPanel = nullptr;
    std::shared_ptr<engine::RectTransform> maskButton;
    std::shared_ptr<engine::Image> maskImage;
    std::shared_ptr<engine::RectTransform> arrow;
};

}  // namespace quarry

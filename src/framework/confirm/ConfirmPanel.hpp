#pragma once

#include <memory>
#include <string_view>

#include "engine/events/ListenerList.hpp"
#include "framework/confirm/IConfirmPanel.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class Button;
class Image;
class TemplateFields;
class Text;
}  // namespace engine

namespace quarry {

/// The ready-made confirm dialog: a title, a description, an icon and two buttons. The screen manager creates
/// and registers it like any screen. Its parts are set in its template: "TitleLabel", "DescriptionLabel",
/// "ConfirmButtonText", "CancelButtonText" (texts), "Icon" (an image), "ConfirmButton", "CancelButton" (buttons).
/// A sprite resource is JSON of the picture's size in canvas units: `{"width": 96, "height": 96}`.
class ConfirmPanel final : public MVCScreenView<>, public IConfirmPanel {
public:
    static constexpr std::string_view kSpriteFolder = "GUI/Sprites/";

    void SetTitle(std::string_view title) override;
    void SetDescription(std::string_view description) override;
    void SetConfirmButtonLabel(std::string_view label) override;
    void SetCancelButtonLabel(std::string_view label) override;
    /// A missing or malformed sprite resource is one error line; the icon stays as it was.
    void SetIconName(std::string_view name) override;

    [[nodiscard]] toolkit::Signal<>& onConfirm() override { return confirmed; }
    [[nodiscard]] toolkit::Signal<>& onCancel() override { return cancelled; }
    /// What the two buttons do.
    void OnConfirmClick() { confirmed.Dispatch(); }
    void OnCancelClick() { cancelled.Dispatch(); }

    void ReadFields(const engine::TemplateFields& fields);

    std::shared_ptr<engine::Text> TitleLabel;
    std::shared_ptr<engine::Text> DescriptionLabel;
    std::shared_ptr<engine::Text> ConfirmButtonText;
    std::shared_ptr<engine::Text> CancelButtonText;
    std::shared_ptr<engine::Image> Icon;
    std::shared_ptr<engine::Button> ConfirmButton;
    std::shared_ptr<engine::Button> CancelButton;

protected:
    /// Wires the two buttons, then registers as a screen view does.
    void Awake() override;
    void OnDestroy() override;

private:
    static void Write(const std::shared_ptr<engine::Text>& label, std::string_view text);
    engine::ListenerId Wire(const std::shared_ptr<engine::Button>& button, void (ConfirmPanel::*click)());

    toolkit::Signal<> confirmed;
    toolkit::Signal<> cancelled;
    engine::ListenerId confirmLink = 0;
    engine::ListenerId cancelLink = 0;
};

}  // namespace quarry

/*
 * Shows a confirm dialog whose parts come from a template and turns button clicks into signals.
 * `ReadFields` fills the component pointers, `Awake` connects the buttons, and `OnDestroy`
 * disconnects them. The setters write into whatever parts are present, so a template may leave
 * some out. The icon also takes its size from a JSON sprite resource.
 */
#include "framework/confirm/ConfirmPanel.hpp"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ConfirmPanel";

/// The picture's size from its sprite resource, or nothing when the resource is missing or malformed.
std::optional<engine::Vector2> SpriteSize(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::Load(path);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json sprite = nlohmann::json::parse(*text, nullptr, false);
    // Both keys are checked before they are read, because `[]` on a const JSON object requires the
    // key to exist. A size given as a string, such as "96", is refused too.
    if (!sprite.is_object() || !sprite.contains("width") || !sprite.contains("height") ||
        !sprite["width"].is_number() || !sprite["height"].is_number()) {
        return std::nullopt;
    }
    return engine::Vector2{sprite["width"].get<float>(), sprite["height"].get<float>()};
}

}  // namespace

void ConfirmPanel::SetTitle(std::string_view title) {
    Write(TitleLabel, title);
}

void ConfirmPanel::SetDescription(std::string_view description) {
    Write(DescriptionLabel, description);
}

void ConfirmPanel::SetConfirmButtonLabel(std::string_view label) {
    Write(ConfirmButtonText, label);
}

void ConfirmPanel::SetCancelButtonLabel(std::string_view label) {
    Write(CancelButtonText, label);
}

// The name "warning" gives the path "GUI/Sprites/warning". Without an icon component the call does
// nothing and logs nothing.
void ConfirmPanel::SetIconName(std::string_view name) {
    if (!Icon) {
        return;
    }
    const std::string path = std::string(kSpriteFolder) + std::string(name);
    // The size is read before the icon is touched, so a bad resource changes neither the sprite
    // nor the size.
    const std::optional<engine::Vector2> size = SpriteSize(path);
    if (!size) {
        engine::Log::Error(kSender, "No sprite " + path + " for the icon; the icon stays as it was");
        return;
    }
    Icon->SetSprite(path);
    // An icon object without a RectTransform still gets the new sprite, but no new size.
    if (const auto placement = Icon->GetGameObject().GetComponent<engine::RectTransform>()) {
        placement->SetSize(*size);
    }
}

// Each callback stores a component in the field of the same name. A field whose callback has not
// run stays null, which is why the methods that use these parts check them first.
void ConfirmPanel::ReadFields(const engine::TemplateFields& fields) {
    MVCScreenView<>::ReadFields(fields);
    fields.ReadComponentReference<engine::Text>("TitleLabel", [this](const auto& text) { TitleLabel = text; });
    fields.ReadComponentReference<engine::Text>("DescriptionLabel",
                                                [this](const auto& text) { DescriptionLabel = text; });
    fields.ReadComponentReference<engine::Text>("ConfirmButtonText",
                                                [this](const auto& text) { ConfirmButtonText = text; });
    fields.ReadComponentReference<engine::Text>("CancelButtonText",
                                                [this](const auto& text) { CancelButtonText = text; });
    fields.ReadComponentReference<engine::Image>("Icon", [this](const auto& image) { Icon = image; });
    fields.ReadComponentReference<engine::Button>("ConfirmButton",
                                                  [this](const auto& button) { ConfirmButton = button; });
    fields.ReadComponentReference<engine::Button>("CancelButton",
                                                  [this](const auto& button) { CancelButton = button; });
}

// The buttons must have been read by now, since `Wire` connects only to a button that is set.
// Wiring comes before the base call, so the clicks are already connected when the view registers.
void ConfirmPanel::Awake() {
    confirmLink = Wire(ConfirmButton, &ConfirmPanel::OnConfirmClick);
    cancelLink = Wire(CancelButton, &ConfirmPanel::OnCancelClick);
    MVCScreenView<>::Awake();
}

// Uses the ids kept by `Awake` to take this dialog's listeners off its buttons, then lets the base
// class finish.
void ConfirmPanel::OnDestroy() {
    if (ConfirmButton) {
        ConfirmButton->OnClick().Disconnect(confirmLink);
    }
    if (CancelButton) {
        CancelButton->OnClick().Disconnect(cancelLink);
    }
    MVCScreenView<>::OnDestroy();
}

void ConfirmPanel::Write(const std::shared_ptr<engine::Text>& label, std::string_view text) {
    if (label) {
        label->SetText(std::string(text));
    }
}

// Takes a member function, so both buttons share one way of connecting. Returns the id needed to
// disconnect, or 0, the links' initial value, when there is no button.
engine::ListenerId ConfirmPanel::Wire(const std::shared_ptr<engine::Button>& button, void (ConfirmPanel::*click)()) {
    if (!button) {
        return 0;
    }
    // Weak: the button may outlive the dialog for the rest of the frame it is destroyed in.
    return button->OnClick().Connect([weakSelf = std::weak_ptr(engine::SharedFrom(this)), click] {
        // The locked pointer also keeps the dialog alive until the click handler returns, even if
        // the handler leads to its destruction.
        if (const auto self = weakSelf.lock()) {
            (self.get()->*click)();
        }
    });
}

}  // namespace quarry

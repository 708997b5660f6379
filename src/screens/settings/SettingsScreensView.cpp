/*
 * Shows the two toggles and passes the presses of five buttons on as signals. The view decides
 * nothing: a press changes no sprite by itself, and a toggle changes when the mediator answers
 * through SetMusicToggle or SetSoundToggle. ReadFields takes the sprite names, images and buttons
 * from the template, and the buttons are connected there, not in Init.
 */
#include "screens/settings/SettingsScreensView.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/ui/Button.hpp"

namespace quarry {

void SettingsScreensView::Init(bool isSoundOn, bool isMusicOn) {
    SetSoundToggle(isSoundOn);
    SetMusicToggle(isMusicOn);
}

void SettingsScreensView::SetMusicToggle(bool isOn) {
    SetToggle(_toggleMusicImage, isOn);
}

void SettingsScreensView::SetSoundToggle(bool isOn) {
    SetToggle(_toggleSoundImage, isOn);
}

void SettingsScreensView::SetToggle(const std::shared_ptr<engine::Image>& image, bool isOn) const {
    // A toggle whose image is not set is skipped, so the setters may be called without one; the
    // value is not remembered for later.
    if (image) {
        image->SetSprite(isOn ? _toggleOnSprite : _toggleOffSprite);
    }
}

void SettingsScreensView::OnClick_MusicToggle() {
    OnBtnMusicClicked.Dispatch();
}
void SettingsScreensView::OnClick_SoundToggle() {
    OnBtnSoundClicked.Dispatch();
}
void SettingsScreensView::OnClick_CloseSettings() {
    OnBtnCloseClicked.Dispatch();
}
void SettingsScreensView::OnClick_Support() {
    OnBtnSupportClicked.Dispatch();
}
void SettingsScreensView::OnClick_Inbox() {
    OnBtnInboxClicked.Dispatch();
}

void SettingsScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    // Both toggles share this one pair of sprite names, read with an empty default.
    _toggleOnSprite = fields.ReadString("_toggleOnSprite", "");
    _toggleOffSprite = fields.ReadString("_toggleOffSprite", "");
    fields.ReadComponentReference<engine::Image>("_toggleMusicImage",
                                                 [this](const auto& image) { _toggleMusicImage = image; });
    fields.ReadComponentReference<engine::Image>("_toggleSoundImage",
                                                 [this](const auto& image) { _toggleSoundImage = image; });
    ReadButton(fields, "MusicToggle", &SettingsScreensView::OnClick_MusicToggle);
    ReadButton(fields, "SoundToggle", &SettingsScreensView::OnClick_SoundToggle);
    ReadButton(fields, "SupportButton", &SettingsScreensView::OnClick_Support);
    ReadButton(fields, "InboxButton", &SettingsScreensView::OnClick_Inbox);
    ReadButton(fields, "CloseButton", &SettingsScreensView::OnClick_CloseSettings);
}

void SettingsScreensView::ReadButton(const engine::TemplateFields& fields, std::string_view key,
                                     void (SettingsScreensView::*press)()) {
    // The button itself is not stored: once its reference arrives, the given member function is
    // bound to its click. The lambdas hold a plain pointer to this view. Reading the same fields
    // twice would connect each handler twice.
    fields.ReadComponentReference<engine::Button>(key, [this, press](const auto& button) {
        static_cast<void>(button->OnClick().Connect([this, press] { (this->*press)(); }));
    });
}

}  // namespace quarry

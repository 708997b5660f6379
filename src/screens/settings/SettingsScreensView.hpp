#pragma once

#include <memory>
#include <string>

#include "engine/ui/Image.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The settings screen: the music and sound toggles, support, inbox and close.
class SettingsScreensView final : public MVCScreenView<> {
public:
    toolkit::Signal<> OnBtnMusicClicked;
    toolkit::Signal<> OnBtnSoundClicked;
    toolkit::Signal<> OnBtnCloseClicked;
    toolkit::Signal<> OnBtnSupportClicked;
    toolkit::Signal<> OnBtnInboxClicked;

    void Init(bool isSoundOn, bool isMusicOn);
    /// The toggle shows the on sprite when true, else the off sprite.
    void SetMusicToggle(bool isOn);
    void SetSoundToggle(bool isOn);
    /// The buttons call these.
    void OnClick_MusicToggle();
    void OnClick_SoundToggle();
    void OnClick_CloseSettings();
    void OnClick_Support();
    void OnClick_Inbox();

    [[nodiscard]] const std::shared_ptr<engine::Image>& MusicImage() const { return _toggleMusicImage; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& SoundImage() const { return _toggleSoundImage; }
    [[nodiscard]] const std::string& OnSprite() const { return _toggleOnSprite; }
    [[nodiscard]] const std::string& OffSprite() const { return _toggleOffSprite; }

    /// Reads the sprite names "_toggleOnSprite", "_toggleOffSprite", the paths "_toggleMusicImage",
    /// "_toggleSoundImage", and the buttons "MusicToggle", "SoundToggle", "SupportButton", "InboxButton",
    /// "CloseButton" (paths).
    void ReadFields(const engine::TemplateFields& fields);

private:
    void SetToggle(const std::shared_ptr<engine::Image>& image, bool isOn) const;
    void ReadButton(const engine::TemplateFields& fields, std::string_view key, void (SettingsScreensView::*press)());

    std::string _toggleOnSprite;
    std::string _toggleOffSprite;
    std::shared_ptr<engine::Image> _toggleMusicImage;
    std::shared_ptr<engine::Image> _toggleSoundImage;
};

}  // namespace quarry

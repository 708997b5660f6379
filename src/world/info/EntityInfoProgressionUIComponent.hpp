#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "world/info/IEntityInfoProgressionUIComponent.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The time left and the progress bar of an info element.
class EntityInfoProgressionUIComponent final : public engine::Component,
                                               public virtual IEntityInfoProgressionUIComponent {
public:
    /// Seconds of work beyond which the text stops growing: a hundred days.
    static constexpr double kLongestShownSeconds = 100.0 * 24.0 * 3600.0;

    /// The seconds, rounded to whole milliseconds, as days, hours, minutes and seconds without leading zeros:
    /// "1d2h3m4s", "2h3m4s", "3m4s", "4s"; fractions of a second are dropped. Negative or NaN seconds read "0s";
    /// anything above a hundred days, infinity included, reads "100d0h0m0s".
    [[nodiscard]] static std::string TimeText(float seconds);

    void SetProgressFillAmount(float progress) override;
    void SetProgressText(float seconds) override;
    void Show() override;
    void Hide();

    [[nodiscard]] const std::shared_ptr<engine::Image>& ProgressBar() const { return _imgProgressBar; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& ProgressText() const { return _txtProgressBar; }

    /// Reads "_imgProgressBar" and "_txtProgressBar" (paths).
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::Image> _imgProgressBar;
    std::shared_ptr<engine::Text> _txtProgressBar;
};

}  // namespace quarry

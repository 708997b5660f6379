/*
 * Shows mining progress as a bar and a time text, each updated only if its reference was resolved
 * by `ReadFields`. Seconds pass through `TimeText`, which bounds, rounds and splits them into
 * units.
 */
#include "world/info/EntityInfoProgressionUIComponent.hpp"

#include <cmath>
#include <cstdint>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

std::string EntityInfoProgressionUIComponent::TimeText(float seconds) {
    // NaN has to be caught before the cap: `fmin` returns its other argument for NaN, which would
    // show a hundred days.
    if (std::isnan(seconds) || seconds < 0.0f) {
        return "0s";
    }
    // The cap also turns infinity into a finite number, so `llround` gets a value that fits 64
    // bits.
    const double shown = std::fmin(static_cast<double>(seconds), kLongestShownSeconds);
    // Rounding to milliseconds comes first: 59.9996 s is a whole minute, not 59 s.
    const std::int64_t totalMilliseconds = std::llround(shown * 1000.0);
    // Integer division drops the fraction left after rounding: 59.9996 s gives 60000 ms and
    // "1m0s", while 59.9 s gives "59s".
    const std::int64_t totalSeconds = totalMilliseconds / 1000;
    const std::int64_t days = totalSeconds / 86400;
    // Each modulo removes what the larger unit holds: 93784 s is 1 day, 26 % 24 = 2 hours, 1563 %
    // 60 = 3 minutes and 4 seconds.
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::string secondsPart = std::to_string(totalSeconds % 60) + "s";
    // The largest nonzero unit leads and all smaller ones follow, even at zero: 3600 s reads
    // "1h0m0s".
    if (days > 0) {
        return std::to_string(days) + "d" + std::to_string(hours) + "h" + std::to_string(minutes) + "m" + secondsPart;
    }
    if (hours > 0) {
        return std::to_string(hours) + "h" + std::to_string(minutes) + "m" + secondsPart;
    }
    if (minutes > 0) {
        return std::to_string(minutes) + "m" + secondsPart;
    }
    return secondsPart;
}

void EntityInfoProgressionUIComponent::SetProgressFillAmount(float progress) {
    if (_imgProgressBar) {
        _imgProgressBar->SetFillAmount(progress);
    }
}

void EntityInfoProgressionUIComponent::SetProgressText(float seconds) {
    if (_txtProgressBar) {
        _txtProgressBar->SetText(TimeText(seconds));
    }
}

void EntityInfoProgressionUIComponent::Show() {
    GetGameObject().SetActive(true);
}

void EntityInfoProgressionUIComponent::Hide() {
    GetGameObject().SetActive(false);
}

void EntityInfoProgressionUIComponent::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Image>("_imgProgressBar",
                                                 [this](const auto& image) { _imgProgressBar = image; });
    fields.ReadComponentReference<engine::Text>("_txtProgressBar",
                                                [this](const auto& text) { _txtProgressBar = text; });
}

}  // namespace quarry

/*
 * Shows download progress by polling: the mediator sets a record once, and Update rereads it to
 * refresh the message and the bar. Changes made to that same record object therefore appear
 * without another call.
 */
#include "screens/splash/SplashScreensView.hpp"

#include <array>
#include <charconv>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

namespace {

constexpr std::string_view kNoRecordText = "Loading...";
constexpr std::string_view kLoadingPrefix = "Loading ";
constexpr std::string_view kFailedPrefix = "Download failed: ";

/// The percentage in its shortest text that reads back as the same float ("25", "33.3"), whatever the locale.
std::string PercentText(float progression) {
    const float percent = progression * 100.0f;
    // Fixed notation of the largest float takes 39 digits, so 64 characters are enough; "0" is
    // only the fallback for a failed conversion.
    std::array<char, 64> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), percent, std::chars_format::fixed);
    return error == std::errc{} ? std::string(digits.data(), end) : std::string("0");
}

}  // namespace

void SplashScreensView::SetDownloadingAssetBundleVO(std::shared_ptr<DownloadAssetBundleVO> record) {
    if (_loadingParentObj) {
        _loadingParentObj->SetActive(true);
    }
    downloadingRecord = std::move(record);
}

std::string SplashScreensView::GetMessageText() const {
    if (!downloadingRecord) {
        return std::string(kNoRecordText);
    }
    const DownloadAssetBundleVO& record = *downloadingRecord;
    // Sizes are inserted as the record's ready-made text: "12" and "40" with a progression of 0.3
    // end the message in "12/40 (30%)".
    return std::string(record.hasFailed ? kFailedPrefix : kLoadingPrefix) +
           std::string(AssetBundleTypeName(record.type)) + " " + record.downloadedSize + "/" + record.maxSize + " (" +
           PercentText(record.progression) + "%)";
}

void SplashScreensView::Update() {
    // Until a record arrives, the text and the bar stay as the template set them.
    if (!downloadingRecord) {
        return;
    }
    if (_txtMessage) {
        _txtMessage->SetText(GetMessageText());
    }
    if (_imgProgression) {
        // The bar takes the raw fraction while the text takes it times 100: 0.25 fills a quarter
        // and reads "25%".
        _imgProgression->SetFillAmount(downloadingRecord->progression);
    }
}

void SplashScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadReference("_loadingParentObj", [this](engine::GameObject& group) { _loadingParentObj = &group; });
    fields.ReadComponentReference<engine::Text>("_txtMessage", [this](const auto& text) { _txtMessage = text; });
    fields.ReadComponentReference<engine::Image>("_imgProgression",
                                                 [this](const auto& image) { _imgProgression = image; });
}

}  // namespace quarry

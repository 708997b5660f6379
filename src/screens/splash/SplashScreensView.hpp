#pragma once

#include <memory>
#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "model/launcher/DownloadAssetBundleVO.hpp"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The splash shown while the launcher prepares the content: the download under way, its sizes and its bar.
/// Until it holds a record, the message and the progress group keep what the template gives them.
class SplashScreensView final : public MVCScreenView<> {
public:
    /// Shows the progress group and follows this record from the next frame on.
    void SetDownloadingAssetBundleVO(std::shared_ptr<DownloadAssetBundleVO> record);
    /// "Loading..." without a record; else "Loading StoneAge 1.2 MB/4.8 MB (25%)", with "Download failed: " in
    /// place of "Loading " once the record's download has failed.
    [[nodiscard]] std::string GetMessageText() const;

    [[nodiscard]] const std::shared_ptr<engine::Text>& MessageText() const { return _txtMessage; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& ProgressionImage() const { return _imgProgression; }
    [[nodiscard]] engine::GameObject* LoadingParent() const { return _loadingParentObj; }

    /// Reads "_loadingParentObj", "_txtMessage" and "_imgProgression" (paths).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    /// While it holds a record, rewrites the message and the bar's fill from it.
    void Update() override;

private:
    engine::GameObject* _loadingParentObj = nullptr;
    std::shared_ptr<engine::Text> _txtMessage;
    std::shared_ptr<engine::Image> _imgProgression;
    std::shared_ptr<DownloadAssetBundleVO> downloadingRecord;
};

}  // namespace quarry

#pragma once

#include <optional>
#include <string>

#include "engine/routine/IAsyncOperation.hpp"

namespace quarry {

/// One bundle download under way: done once the loader has given its text or its error.
class BundleDownload final : public engine::IAsyncOperation {
public:
    [[nodiscard]] bool IsDone() const override { return text.has_value() || error.has_value(); }
    /// The downloaded file once done without an error.
    [[nodiscard]] const std::optional<std::string>& Text() const { return text; }
    [[nodiscard]] const std::optional<std::string>& Error() const { return error; }

    /// Warning: a download is finished once, by its loader.
    void Finish(std::string downloaded) { text = std::move(downloaded); }
    void Fail(std::string reason) { error = std::move(reason); }

private:
    std::optional<std::string> text;
    std::optional<std::string> error;
};

}  // namespace quarry

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/routine/IAsyncOperation.hpp"

namespace quarry {

/// One bundle file on its way: done once its bytes or its error are in.
class IBundleDownload : public engine::IAsyncOperation {
public:
    /// The file's bytes once done without an error.
    [[nodiscard]] virtual std::span<const std::byte> Bytes() const = 0;
    /// What went wrong, for log lines; nothing while under way or after a success.
    [[nodiscard]] virtual std::optional<std::string> Error() const = 0;
};

}  // namespace quarry

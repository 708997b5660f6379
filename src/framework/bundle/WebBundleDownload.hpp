#pragma once

#include <memory>

#include "engine/web/WebRequest.hpp"
#include "framework/bundle/IBundleDownload.hpp"

namespace quarry {

/// A bundle file fetched by a web request: done when the request is, failed unless it succeeded.
class WebBundleDownload final : public IBundleDownload {
public:
    explicit WebBundleDownload(std::shared_ptr<const engine::WebRequest> request) : request(std::move(request)) {}

    [[nodiscard]] bool IsDone() const override { return request->IsDone(); }
    [[nodiscard]] float Progress() const override { return request->Progress(); }
    [[nodiscard]] std::span<const std::byte> Bytes() const override { return request->Body(); }
    /// The request's result and, when it has them, its HTTP status and error text.
    [[nodiscard]] std::optional<std::string> Error() const override;

private:
    std::shared_ptr<const engine::WebRequest> request;
};

}  // namespace quarry

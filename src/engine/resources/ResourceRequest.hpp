#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/IAsyncOperation.hpp"

namespace engine {

/// An asynchronous read of one text resource (see `Resources::LoadAsync`). The text arrives at the start of a
/// later frame, so a routine waiting for it resumes in that frame's routine phase at the earliest.
class ResourceRequest final : public IAsyncOperation {
public:
    explicit ResourceRequest(std::string path) : path(std::move(path)) {}

    [[nodiscard]] bool IsDone() const override { return isDone; }
    [[nodiscard]] const std::string& Path() const { return path; }
    /// The resource's text once done; nothing while loading or when there is no such resource.
    [[nodiscard]] const std::optional<std::string>& Text() const { return text; }

private:
    friend class Resources;

    void Complete(std::optional<std::string> loaded);

    std::string path;
    std::optional<std::string> text;
    bool isDone = false;
};

}  // namespace engine

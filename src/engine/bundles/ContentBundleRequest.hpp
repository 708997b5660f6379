#pragma once

#include <filesystem>
#include <memory>

#include "engine/routine/IAsyncOperation.hpp"

namespace engine {

class ContentBundle;

/// An asynchronous load of one bundle file (see `ContentBundle::LoadFromFileAsync`): done at the start of a
/// later frame, so a routine waiting for it resumes in that frame's routine phase at the earliest.
class ContentBundleRequest final : public IAsyncOperation {
public:
    explicit ContentBundleRequest(std::filesystem::path file) : file(std::move(file)) {}

    [[nodiscard]] bool IsDone() const override { return isDone; }
    [[nodiscard]] const std::filesystem::path& File() const { return file; }
    /// The bundle once done; nothing while loading or when the file was refused.
    [[nodiscard]] const std::shared_ptr<ContentBundle>& Bundle() const { return bundle; }

private:
    friend class ContentBundle;

    void Complete(std::shared_ptr<ContentBundle> loaded);

    std::filesystem::path file;
    std::shared_ptr<ContentBundle> bundle;
    bool isDone = false;
};

}  // namespace engine

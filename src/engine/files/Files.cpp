/*
 * Carries out file operations on whole paths and turns their failures into an error line and a
 * false or empty result. The operations that change the disk first pass MayWrite, which compares
 * resolved paths with the shipped folder. Replace ties the parts together: it picks a free name
 * beside the target, has WriteTemporary fill and sync that file through the writer, then renames
 * it over the target. The reason for a failed write travels back to Replace in errno, so no other
 * call may come between the two.
 */
#include "engine/files/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "engine/files/FileBytes.hpp"
#include "engine/files/PosixFileWriter.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "Files";

void ReportFailure(std::string_view action, const std::filesystem::path& path, std::string_view why) {
    Log::Error(kSender, "cannot " + std::string(action) + " " + path.string() + ": " + std::string(why));
}

// Works for a path that does not exist yet: the part that exists has its links resolved, the rest
// is only tidied. If that fails, the path is made absolute and normalized as text, with links left
// as they are.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : resolved;
}

}  // namespace

Files::Files(std::filesystem::path dataFolder, std::filesystem::path shippedFolder, std::shared_ptr<IFileWriter> writer)
    : dataFolder(std::move(dataFolder)),
      shippedFolder(std::move(shippedFolder)),
      writer(writer ? std::move(writer) : std::make_shared<PosixFileWriter>()) {}

std::filesystem::path Files::DataPath(std::string_view relative) const {
    return dataFolder / std::filesystem::path(relative);
}

std::filesystem::path Files::ShippedPath(std::string_view relative) const {
    return shippedFolder / std::filesystem::path(relative);
}

// Compares part by part, not as text, so `/game/shipped2` is not inside `/game/shipped`: the last
// parts differ. Running out of folder parts first means inside, which also covers the folder
// itself.
bool Files::IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::filesystem::path inner = Resolved(path);
    const std::filesystem::path outer = Resolved(folder);
    auto innerPart = inner.begin();
    for (auto outerPart = outer.begin(); outerPart != outer.end(); ++outerPart, ++innerPart) {
        // A trailing separator of the folder shows up as an empty last part.
        if (outerPart->empty() && std::next(outerPart) == outer.end()) {
            return true;
        }
        if (innerPart == inner.end() || *innerPart != *outerPart) {
            return false;
        }
    }
    return true;
}

bool Files::Exists(const std::filesystem::path& path) const {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::vector<std::byte>> Files::ReadAll(const std::filesystem::path& file, std::uint64_t cap) const {
    std::string why;
    std::optional<std::vector<std::byte>> bytes = FileBytes::Read(file, cap, why);
    if (!bytes) {
        ReportFailure("read", file, why);
    }
    return bytes;
}

bool Files::CreateFolders(const std::filesystem::path& folder) const {
    if (!MayWrite(folder, "create the folder")) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error to create_directories, so the result is judged by what is
    // there now.
    if (error || !std::filesystem::is_directory(folder, error)) {
        ReportFailure("create the folder", folder, error ? error.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool Files::Remove(const std::filesystem::path& path) const {
    if (!MayWrite(path, "remove")) {
        return false;
    }
    std::error_code error;
    // A missing path sets no error, so removing the same file twice succeeds both times.
    std::filesystem::remove(path, error);
    if (error) {
        ReportFailure("remove", path, error.message());
        return false;
    }
    return true;
}

bool Files::RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) const {
    // Both ends are checked because a rename also takes the file away from `from`.
    if (!MayWrite(from, "rename") || !MayWrite(to, "rename over")) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        ReportFailure("rename " + from.string() + " over", to, error.message());
        return false;
    }
    return true;
}

std::filesystem::path Files::TemporaryPathBeside(const std::filesystem::path& file) const {
    static std::atomic<std::uint64_t> counter{0};
    // The process id keeps processes apart and the counter keeps calls apart: for `a.sav` in
    // process 42 the first name tried is `.a.sav.part-42-1`.
    const std::string stem = "." + file.filename().string() + ".part-" + std::to_string(::getpid()) + "-";
    while (true) {
        std::filesystem::path candidate = file.parent_path() / (stem + std::to_string(++counter));
        if (!Exists(candidate)) {
            return candidate;
        }
    }
}

bool Files::Replace(const std::filesystem::path& file, std::span<const std::byte> bytes) const {
    if (!MayWrite(file, "replace")) {
        return false;
    }
    const std::filesystem::path temporary = TemporaryPathBeside(file);
    std::error_code error;
    if (WriteTemporary(temporary, bytes)) {
        std::filesystem::rename(temporary, file, error);
        if (!error) {
            return true;
        }
        ReportFailure("replace", file, error.message() + "; it keeps its old bytes");
    } else {
        ReportFailure("replace", file, std::string(std::strerror(errno)) + "; it keeps its old bytes");
    }
    std::filesystem::remove(temporary, error);
    return false;
}

bool Files::WriteTemporary(const std::filesystem::path& temporary, std::span<const std::byte> bytes) const {
    // O_EXCL makes the open fail if something took the name after it was found free.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writer->WriteAll(descriptor, bytes) && writer->Sync(descriptor);
    // close may overwrite errno, so the reason of a failed write or sync is kept aside and put
    // back; if only close failed, its own errno stands.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written) {
        errno = writeError;
    }
    return written && closed;
}

bool Files::MayWrite(const std::filesystem::path& path, std::string_view action) const {
    // With no shipped folder set, nothing is protected and every path may be written.
    if (shippedFolder.empty() || !IsInside(path, shippedFolder)) {
        return true;
    }
    ReportFailure(action, path, "the shipped folder is read-only");
    return false;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/TypeName.hpp"

namespace quarry {

/// One object of type T per file in the data folder, "<folder>/<name>.mvc", written as T's JSON (T has
/// `to_json` and `from_json`) through the game's files: a file is replaced in one step, and a failed write keeps
/// the old one.
/// A name that is empty, ".", "..", or holds a path separator is refused with one error line, so no file outside
/// the folder is ever touched.
/// `SaveSystem<SettingsVO> saves(files); saves.Save(settings, "settings");`
template <typename T>
class SaveSystem {
public:
    static constexpr std::string_view kExtension = ".mvc";
    /// A save file longer than this is not read.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{16} * 1024 * 1024;

    explicit SaveSystem(std::shared_ptr<const engine::Files> files) : files(std::move(files)) {}

    /// False after one error line.
    bool Save(const T& data, std::string_view filename) const {
        const std::optional<std::filesystem::path> file = FileOf(filename);
        if (!file) {
            return false;
        }
        const std::string text = nlohmann::json(data).dump();
        return files->Replace(*file, std::as_bytes(std::span<const char>(text.data(), text.size())));
    }

    /// Nothing when the name was never saved ("SaveFileDidntFound"), is refused, or its file is no T.
    [[nodiscard]] std::optional<T> Load(std::string_view filename) const {
        const std::optional<std::filesystem::path> file = FileOf(filename);
        if (!file) {
            return std::nullopt;
        }
        if (!files->Exists(*file)) {
            engine::Log::Info(kSender, "SaveFileDidntFound");
            return std::nullopt;
        }
        const std::optional<std::vector<std::byte>> bytes = files->ReadAll(*file, kMaxFileBytes);
        if (!bytes) {
            return std::nullopt;
        }
        return Parse(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), filename);
    }

private:
    static constexpr std::string_view kSender = "SaveSystem";

    [[nodiscard]] std::optional<std::filesystem::path> FileOf(std::string_view filename) const {
        const bool isRefused = filename.empty() || filename == "." || filename == ".." ||
                               filename.find_first_of("/\\") != std::string_view::npos ||
                               filename.find('\0') != std::string_view::npos;
        if (isRefused) {
            engine::Log::Error(kSender, "Refused the save name \"" + std::string(filename) +
                                            "\": a name is one file name inside the data folder");
            return std::nullopt;
        }
        return files->DataPath(std::string(filename) + std::string(kExtension));
    }

    [[nodiscard]] static std::optional<T> Parse(const std::string& text, std::string_view filename) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_discarded()) {
            try {
                return json.get<T>();
            } catch (const nlohmann::json::exception&) {
                // Reported below.
            }
        }
        engine::Log::Error(
            kSender, "The save " + std::string(filename) + " is no " + engine::TypeNameOf<T>() + "; nothing loaded");
        return std::nullopt;
    }

    std::shared_ptr<const engine::Files> files;
};

}  // namespace quarry

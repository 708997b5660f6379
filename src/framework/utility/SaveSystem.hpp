#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/scene/TypeName.hpp"
#include "framework/utility/DataFolderFile.hpp"

namespace quarry {

/// One object of type T per file in the data folder, "<folder>/<name>.mvc", written as T's JSON (T has
/// `to_json` and `from_json`). A file is replaced in one step: a failed write keeps the old one.
/// A name that is empty, ".", "..", or holds a path separator is refused with one error line, so no file outside
/// the folder is ever touched.
/// `SaveSystem<SettingsVO> saves(dataFolder); saves.Save(settings, "settings");`
template <typename T>
class SaveSystem {
public:
    static constexpr std::string_view kExtension = ".mvc";

    explicit SaveSystem(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    /// False after one error line.
    bool Save(const T& data, std::string_view filename) const {
        const std::optional<std::filesystem::path> file = FileOf(filename);
        return file && DataFolderFile::Replace(*file, nlohmann::json(data).dump(), kSender);
    }

    /// Nothing when the name was never saved ("SaveFileDidntFound"), is refused, or its file is no T.
    [[nodiscard]] std::optional<T> Load(std::string_view filename) const {
        const std::optional<std::filesystem::path> file = FileOf(filename);
        if (!file) {
            return std::nullopt;
        }
        std::error_code error;
        if (!std::filesystem::exists(*file, error)) {
            engine::Log::Info(kSender, "SaveFileDidntFound");
            return std::nullopt;
        }
        const std::optional<std::string> text = DataFolderFile::Read(*file, kSender);
        return text ? Parse(*text, filename) : std::nullopt;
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
        return dataFolder / (std::string(filename) + std::string(kExtension));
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

    std::filesystem::path dataFolder;
};

}  // namespace quarry

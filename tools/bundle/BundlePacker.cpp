/*
 * Turns a folder of JSON templates into the text of one bundle. Pack lists the files in sorted
 * order, parses each one into the writer, then passes the finished text through the bundle reader
 * before returning it. A file that cannot be read or parsed abandons the whole bundle, so a caller
 * gets either complete text or nothing.
 */
#include "tools/bundle/BundlePacker.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/bundles/ContentBundleFormat.hpp"
#include "engine/bundles/ContentBundleReader.hpp"
#include "engine/bundles/ContentBundleWriter.hpp"
#include "engine/files/FileBytes.hpp"
#include "engine/log/Log.hpp"

namespace quarry {

namespace {

constexpr std::string_view kSender = "quarry-bundle";

std::vector<std::filesystem::path> TemplateFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // If the folder cannot be opened, the error code overload gives an end iterator, and the list
    // stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The extension match is case-sensitive, so a file ending in .JSON is passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting gives the same folder the same template
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<nlohmann::json> ReadTemplateFile(const std::filesystem::path& file) {
    std::string why;
    const auto bytes = engine::FileBytes::Read(file, engine::ContentBundleFormat::kMaxBytes, why);
    if (!bytes) {
        engine::Log::Error(kSender, "cannot read " + file.string() + ": " + why);
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(bytes->data());
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json form = nlohmann::json::parse(text, text + bytes->size(), nullptr, false);
    if (form.is_discarded()) {
        engine::Log::Error(kSender, "cannot read " + file.string() + ": not JSON");
        return std::nullopt;
    }
    return form;
}

}  // namespace

std::optional<std::string> BundlePacker::Pack(const std::filesystem::path& folder) const {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        engine::Log::Error(kSender, "no folder of templates at " + folder.string());
        return std::nullopt;
    }
    engine::ContentBundleWriter writer(type, name, contentVersion);
    for (const std::filesystem::path& file : TemplateFiles(folder)) {
        std::optional<nlohmann::json> form = ReadTemplateFile(file);
        if (!form) {
            return std::nullopt;
        }
        writer.AddTemplate(file.stem().string(), std::move(*form));
    }
    std::string text = writer.Write();
    // A view into text, not a copy, so text must stay unchanged until the reader is done.
    const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    if (!engine::ContentBundleReader(type, registry).Read(bytes, folder.string())) {
        return std::nullopt;
    }
    return text;
}

}  // namespace quarry

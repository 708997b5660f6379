/*
 * Parses the command line and runs one of two commands: pack writes a bundle file, check loads one
 * and prints its contents. Run fills local variables through CLI11 and hands them to Pack or
 * Check, which return the exit code. Type words are checked by TypeCheck during parsing, so both
 * commands can use the result of ParseType without testing it again. Both check components against
 * a registry built afresh by GameRegistry.
 */
#include "tools/bundle/BundleTool.hpp"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <filesystem>
#include <string>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/files/Files.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/web/AsciiCase.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "startup/StartupComponents.hpp"
#include "tools/bundle/BundlePacker.hpp"

namespace quarry {

namespace {

// The types the command line accepts; ParseType refuses any value not listed here, even if the
// enum has it.
constexpr std::array kBundleTypes{
    AssetBundleType::Shared,  AssetBundleType::Managers,        AssetBundleType::StoneAge, AssetBundleType::BronzeAge,
    AssetBundleType::ironAge, AssetBundleType::AncientEgyptAge, AssetBundleType::MayaAge};

engine::ComponentRegistry GameRegistry() {
    engine::ComponentRegistry registry;
    registry.RegisterEngineComponents();
    StartupComponents::Register(registry);
    return registry;
}

// Follows CLI11's validator convention: an empty string accepts the word, and any other text is
// the error shown to the user.
std::string TypeCheck(const std::string& word) {
    return BundleTool::ParseType(word) ? std::string() : "not a bundle type: " + word;
}

int Pack(const std::string& typeWord, const std::string& name, const std::string& version,
         const std::filesystem::path& folder, const std::filesystem::path& output, std::ostream& out) {
    // Safe to dereference only because TypeCheck has already accepted this word; a new caller must
    // check it first.
    const int type = *BundleTool::ParseType(typeWord);
    // BundlePacker keeps a reference to the registry. The temporary lives until the end of this
    // full expression, so Pack must be called here and the packer must not be stored.
    const std::optional<std::string> text = BundlePacker(type, name, version, GameRegistry()).Pack(folder);
    if (!text) {
        return BundleTool::kExitRefused;
    }
    // A bare file name has no parent path, so "stone.bundle" is written to the current folder,
    // ".".
    const std::filesystem::path outputFolder = output.has_parent_path() ? output.parent_path() : ".";
    const engine::Files files(outputFolder, {});
    const auto bytes = std::as_bytes(std::span(text->data(), text->size()));
    // The file is written only once its folder could be created, since || stops at the first
    // failure.
    if (!files.CreateFolders(outputFolder) || !files.Replace(output, bytes)) {
        return BundleTool::kExitRefused;
    }
    out << "packed " << folder.string() << " into " << output.string() << "\n";
    return BundleTool::kExitOk;
}

int Check(const std::string& typeWord, const std::filesystem::path& file, std::ostream& out) {
    const int type = *BundleTool::ParseType(typeWord);
    // LoadFromFile gets the required type as well, so the file is checked against the type given
    // on the command line.
    const auto bundle = engine::ContentBundle::LoadFromFile(file, type, GameRegistry());
    if (!bundle) {
        return BundleTool::kExitRefused;
    }
    out << "type " << bundle->Type() << " (" << AssetBundleTypeName(static_cast<AssetBundleType>(bundle->Type()))
        << ")\nname " << bundle->Name() << "\nversion " << bundle->ContentVersion() << "\nobjects "
        << bundle->ObjectNames().size() << "\n";
    for (const std::string& objectName : bundle->ObjectNames()) {
        out << "  " << objectName << "\n";
    }
    return BundleTool::kExitOk;
}

}  // namespace

std::optional<int> BundleTool::ParseType(std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be digits with an optional minus: "5" is consumed to its end, while "5x"
    // stops at the x and an empty word reports an error.
    const bool isNumber = error == std::errc() && end == word.data() + word.size();
    for (const AssetBundleType type : kBundleTypes) {
        // The number or the name is enough, so "5" and "stoneage" both give 5.
        if ((isNumber && number == static_cast<int>(type)) ||
            engine::EqualIgnoringAsciiCase(word, AssetBundleTypeName(type))) {
            return static_cast<int>(type);
        }
    }
    return std::nullopt;
}

int BundleTool::Run(int argc, const char* const* argv, std::ostream& out) {
    CLI::App app{"Builds and checks Quarry's content bundle files", "quarry-bundle"};
    // Exactly one subcommand must be given, which is why Run can take "not pack" to mean check at
    // its end.
    app.require_subcommand(1);
    std::string type;
    std::string name;
    std::string version;
    std::filesystem::path folder;
    std::filesystem::path output;
    std::filesystem::path file;

    CLI::App* pack = app.add_subcommand("pack", "Build a bundle file from a folder of template files");
    pack->add_option("--type", type, "Bundle type: its number or name")->required()->check(TypeCheck);
    pack->add_option("--name", name, "The bundle's name")->required();
    pack->add_option("--version", version, "The bundle's content version")->required();
    pack->add_option("--output", output, "The bundle file to write")->required();
    pack->add_option("folder", folder, "The folder of <object name>.json template files")->required();

    CLI::App* check = app.add_subcommand("check", "Check a bundle file and list what it holds");
    check->add_option("--type", type, "The bundle type it must have: its number or name")->required()->check(TypeCheck);
    check->add_option("file", file, "The bundle file")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, so it ends as
        // success. Other parse errors become kExitBadCommandLine, whatever code CLI11 gives them.
        // Help and error text both go to out.
        return app.exit(error, out, out) == 0 ? kExitOk : kExitBadCommandLine;
    }
    return pack->parsed() ? Pack(type, name, version, folder, output, out) : Check(type, file, out);
}

}  // namespace quarry

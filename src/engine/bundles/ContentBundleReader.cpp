/*
 * Turns the bytes of a bundle file into a ContentBundle, or into one error line and null. Control
 * runs from size and JSON checks to the header, then the object list, then each template. The
 * helpers below the JSON check report a bad part by throwing Refusal, which Read catches and logs
 * with the origin. The bundle is built only after every object has passed, so no partly read one
 * gets out.
 */
#include "engine/bundles/ContentBundleReader.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/bundles/ContentBundleFormat.hpp"
#include "engine/files/FileBytes.hpp"
#include "engine/log/Log.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"

namespace engine {

namespace {

/// Why a bundle is refused; thrown inside the reader only, caught where the one log line is written.
struct Refusal {
    std::string why;
};

// Returns null so that callers can log and leave in a single return statement.
std::shared_ptr<ContentBundle> Refuse(std::string_view origin, std::string_view why) {
    Log::Error("ContentBundle", "refusing " + std::string(origin) + ": " + std::string(why));
    return nullptr;
}

// Finds the key and applies the given json type test to its value; a missing key and a wrong kind
// are refused alike. The result refers into `object`, so it is valid only as long as the parsed
// document is.
const nlohmann::json& Member(const nlohmann::json& object, const char* key,
                             bool (nlohmann::json::*isKind)() const noexcept, std::string_view kind) {
    const auto found = object.find(key);
    if (found == object.end() || !((*found).*isKind)()) {
        throw Refusal{std::string("\"") + key + "\" is missing or not " + std::string(kind)};
    }
    return *found;
}

const std::string& Text(const nlohmann::json& object, const char* key) {
    return Member(object, key, &nlohmann::json::is_string, "a text").get_ref<const std::string&>();
}

// A number written as 1.0 is refused too, since the parser stores it as floating point.
std::int64_t Integer(const nlohmann::json& object, const char* key) {
    return Member(object, key, &nlohmann::json::is_number_integer, "a whole number").get<std::int64_t>();
}

/// Whether the tree of objects nests deeper than a template may, found without recursion so that no file can
/// exhaust the stack.
bool IsTooDeep(const nlohmann::json& form) {
    // The top object counts as depth 1 and its children as 2, so a chain of 64 objects passes and
    // one of 65 is refused.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&form, 1}};
    while (!pending.empty()) {
        // Copied rather than bound by reference, because pop_back destroys the entry.
        const auto [object, depth] = pending.back();
        pending.pop_back();
        if (depth > ContentBundleFormat::kMaxTemplateDepth) {
            return true;
        }
        const auto children = object->find("children");
        if (children != object->end() && children->is_array()) {
            for (const nlohmann::json& child : *children) {
                // Children of another kind are passed over here, as only objects can nest further.
                if (child.is_object()) {
                    pending.emplace_back(&child, depth + 1);
                }
            }
        }
    }
    return false;
}

/// The first component type anywhere in the tree that the registry does not know; empty when all are known.
std::string UnknownType(const TemplateNode& node, const ComponentRegistry& registry) {
    // A node's own components are checked before its children, so the type reported is the first
    // in depth-first order. The recursion is bounded because ReadTemplate has already refused
    // trees that are too deep.
    for (const TemplateNode::ComponentEntry& component : node.components) {
        if (!registry.Has(component.type)) {
            return component.type;
        }
    }
    for (const TemplateNode& child : node.children) {
        if (std::string type = UnknownType(child, registry); !type.empty()) {
            return type;
        }
    }
    return {};
}

}  // namespace

std::shared_ptr<ContentBundle> ContentBundleReader::ReadFile(const std::filesystem::path& file) const {
    std::string why;
    const auto bytes = FileBytes::Read(file, ContentBundleFormat::kMaxBytes, why);
    return bytes ? Read(*bytes, file.string()) : Refuse(file.string(), why);
}

std::shared_ptr<ContentBundle> ContentBundleReader::Read(std::span<const std::byte> bytes,
                                                         std::string_view origin) const {
    // Checked here as well as in ReadFile, since bytes can be handed in directly without coming
    // from a file.
    if (bytes.size() > ContentBundleFormat::kMaxBytes) {
        return Refuse(origin, "larger than " + std::to_string(ContentBundleFormat::kMaxBytes) + " bytes");
    }
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json document = nlohmann::json::parse(text, text + bytes.size(), nullptr, false);
    if (document.is_discarded()) {
        return Refuse(origin, "not JSON");
    }
    if (!document.is_object()) {
        return Refuse(origin, "not a JSON object");
    }
    try {
        return ReadDocument(document);
    } catch (const Refusal& refusal) {
        return Refuse(origin, refusal.why);
    }
}

std::shared_ptr<ContentBundle> ContentBundleReader::ReadDocument(const nlohmann::json& document) const {
    // Goes first, so that a file of another format or version is refused as such before its other
    // members are judged.
    CheckHeader(document);
    const std::string& name = Text(document, "name");
    if (name.empty()) {
        throw Refusal{"the bundle has an empty name"};
    }
    // Unlike the name, this text may be empty.
    const std::string& contentVersion = Text(document, "contentVersion");
    const nlohmann::json& objects = Member(document, "objects", &nlohmann::json::is_array, "a list");
    return std::make_shared<ContentBundle>(expectedType, name, contentVersion, ReadObjects(objects, name));
}

void ContentBundleReader::CheckHeader(const nlohmann::json& document) const {
    // A `format` that is not a text compares unequal, so it gets the same message as a missing or
    // different one.
    if (const auto format = document.find("format");
        format == document.end() || *format != std::string(ContentBundleFormat::kFormat)) {
        throw Refusal{"not a " + std::string(ContentBundleFormat::kFormat) + " file"};
    }
    const std::int64_t version = Integer(document, "formatVersion");
    // With kVersion at 1, both 0 and 2 are refused.
    if (version < 1 || version > ContentBundleFormat::kVersion) {
        throw Refusal{"format version " + std::to_string(version) + ", this game reads 1 to " +
                      std::to_string(ContentBundleFormat::kVersion)};
    }
    // Kept at 64 bits for the comparison: narrowed to a 32-bit int, 4294967297 would turn into 1
    // and could match the expected type.
    const std::int64_t type = Integer(document, "bundleType");
    if (type != expectedType) {
        throw Refusal{"bundle type " + std::to_string(type) + ", expected " + std::to_string(expectedType)};
    }
}

ContentBundle::Templates ContentBundleReader::ReadObjects(const nlohmann::json& objects,
                                                          std::string_view bundleName) const {
    ContentBundle::Templates templates;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) {
            throw Refusal{"an object is not a JSON object"};
        }
        const std::string& name = Text(object, "name");
        if (name.empty()) {
            throw Refusal{"an object has an empty name"};
        }
        // Must come before the emplace below, which would keep the first entry and silently drop
        // the second.
        if (templates.contains(name)) {
            throw Refusal{"two objects are named \"" + name + "\""};
        }
        const std::string& kind = Text(object, "kind");
        if (kind != ContentBundleFormat::kTemplateKind) {
            throw Refusal{"object \"" + name + "\" is of the unknown kind \"" + kind + "\""};
        }
        const nlohmann::json& form = Member(object, "template", &nlohmann::json::is_object, "an object");
        // The origin names bundle and object in later messages: object "crate" in bundle "props"
        // becomes "props/crate".
        templates.emplace(name, ReadTemplate(form, std::string(bundleName) + "/" + name));
    }
    return templates;
}

std::shared_ptr<const Template> ContentBundleReader::ReadTemplate(const nlohmann::json& form,
                                                                  std::string_view objectOrigin) const {
    // Runs on the raw JSON before anything walks the tree recursively.
    if (IsTooDeep(form)) {
        throw Refusal{std::string(objectOrigin) + ": objects nest deeper than " +
                      std::to_string(ContentBundleFormat::kMaxTemplateDepth) + " levels"};
    }
    std::vector<std::string> problems;
    TemplateNode top = TemplateNode::Parse(form, objectOrigin, "", &problems);
    // One problem is enough to refuse the whole bundle; only the first is reported.
    if (!problems.empty()) {
        throw Refusal{problems.front()};
    }
    if (const std::string type = UnknownType(top, registry); !type.empty()) {
        throw Refusal{std::string(objectOrigin) + ": the component type \"" + type + "\" is unknown"};
    }
    return std::make_shared<const Template>(std::string(objectOrigin), std::move(top));
}

}  // namespace engine

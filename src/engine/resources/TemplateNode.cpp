/*
 * Checks JSON text and turns it into a tree of TemplateNode values. ReadDocument guards the
 * outermost form, and Parse then reads one object and calls itself for the children, passing the
 * object path down so that messages can name the place. A bad part is reported and left out while
 * the rest is still read. Transform and component fields are carried along as raw JSON, unchecked
 * beyond being objects or list entries with a type.
 */
#include "engine/resources/TemplateNode.hpp"

#include <array>

#include "engine/log/Log.hpp"

namespace engine {

namespace {

// Must list each member that the reader below looks up: one left out here would be reported as
// skipped although it is read.
constexpr std::array<std::string_view, 6> kMembers{"name",          "active",     "transform",
                                                   "rectTransform", "components", "children"};

bool IsKnownMember(const std::string& key) {
    for (std::string_view member : kMembers) {
        if (key == member) {
            return true;
        }
    }
    return false;
}

// Works on one JSON object for the length of a Parse call. It holds a reference and a view, so it
// must not outlive the object or the origin text.
struct Reader {
    const nlohmann::json& object;
    std::string_view origin;
    std::string path;
    std::vector<std::string>* problems;

    void Report(std::string_view message) const { TemplateNode::Report(origin, path, message, problems); }

    /// The member when it is present and of the right kind; a wrong kind is reported.
    [[nodiscard]] const nlohmann::json* Member(const char* key, bool (nlohmann::json::*isKind)() const noexcept,
                                               std::string_view wrongKind) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            return nullptr;
        }
        // A member written as null counts as present, so "name": null is reported as a wrong kind
        // rather than treated as missing.
        if (!((*found).*isKind)()) {
            Report(std::string("\"") + key + "\" " + std::string(wrongKind));
            return nullptr;
        }
        return &*found;
    }

    void ReportUnknownMembers() const {
        for (const auto& item : object.items()) {
            if (!IsKnownMember(item.key())) {
                Report("unknown member \"" + item.key() + "\"; skipped");
            }
        }
    }

    // Both members are checked before one is chosen. A "rectTransform" of the wrong kind comes
    // back null, so a valid "transform" beside it is still used. This has to run before
    // ReadComponents, or the "RectTransform" entry would no longer come first.
    void ReadPlacement(TemplateNode& node) const {
        const nlohmann::json* rect = Member("rectTransform", &nlohmann::json::is_object, "is not an object; skipped");
        const nlohmann::json* transform = Member("transform", &nlohmann::json::is_object, "is not an object; skipped");
        if (rect && transform) {
            Report("has both \"transform\" and \"rectTransform\"; the transform is skipped");
        }
        if (rect) {
            node.components.push_back({"RectTransform", *rect});
        } else if (transform) {
            node.transform = *transform;
        }
    }

    void ReadComponents(TemplateNode& node) const {
        const nlohmann::json* list = Member("components", &nlohmann::json::is_array, "is not a list; skipped");
        if (!list) {
            return;
        }
        for (const nlohmann::json& entry : *list) {
            // On an entry that is not an object, such as 5, find gives end(), so it takes the same
            // branch as an object without a type. Testing for end() first keeps is_string() from
            // dereferencing it.
            const auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) {
                Report("a component without a \"type\" text; skipped");
                continue;
            }
            // The entry is const, so "type" is removed from a copy: {"type": "A", "size": 2}
            // becomes the type "A" with the fields {"size": 2}.
            nlohmann::json fields = entry;
            fields.erase("type");
            node.components.push_back({type->get<std::string>(), std::move(fields)});
        }
    }

    void ReadChildren(TemplateNode& node) const {
        const nlohmann::json* list = Member("children", &nlohmann::json::is_array, "is not a list; skipped");
        if (!list) {
            return;
        }
        for (const nlohmann::json& child : *list) {
            if (child.is_object()) {
                // This object's own path becomes the child's parent path, and `problems` goes
                // along so that faults at any depth end up in the same place.
                node.children.push_back(TemplateNode::Parse(child, origin, path, problems));
            } else {
                Report("a child is not an object; skipped");
            }
        }
    }
};

// An empty parent path adds no slash: "" and "Panel" give "Panel", then "Panel" and "Icon" give
// "Panel/Icon".
std::string PathOf(std::string_view parentPath, const std::string& name) {
    return parentPath.empty() ? name : std::string(parentPath) + "/" + name;
}

}  // namespace

TemplateNode TemplateNode::Parse(const nlohmann::json& object, std::string_view origin, std::string_view parentPath,
                                 std::vector<std::string>* problems) {
    TemplateNode node;
    // The object's own path needs its name, which is not read yet, so a bad name is reported under
    // the parent's path. The second reader below uses the full path.
    const Reader parent{object, origin, std::string(parentPath), problems};
    if (const nlohmann::json* name = parent.Member("name", &nlohmann::json::is_string, "is not a text; left empty")) {
        node.name = name->get<std::string>();
    }
    const Reader reader{object, origin, PathOf(parentPath, node.name), problems};
    reader.ReportUnknownMembers();
    if (const nlohmann::json* active =
            reader.Member("active", &nlohmann::json::is_boolean, "is not true or false; the object stays active")) {
        node.active = active->get<bool>();
    }
    reader.ReadPlacement(node);
    reader.ReadComponents(node);
    reader.ReadChildren(node);
    return node;
}

std::optional<nlohmann::json> TemplateNode::ReadDocument(std::string_view text, std::string_view origin) {
    nlohmann::json json;
    try {
        // The parser throws on malformed text, an empty text included; catching it here turns that
        // into a logged nullopt for the callers.
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("Template", "cannot read " + std::string(origin) + ": " + error.what());
        return std::nullopt;
    }
    if (!json.is_object()) {
        Log::Error("Template", "cannot read " + std::string(origin) + ": the top is not an object");
        return std::nullopt;
    }
    return json;
}

void TemplateNode::Report(std::string_view origin, std::string_view path, std::string_view message,
                          std::vector<std::string>* problems) {
    const std::string where = path.empty() ? std::string(origin) : std::string(origin) + ": " + std::string(path);
    if (problems) {
        problems->push_back(where + ": " + std::string(message));
    } else {
        Log::Error("Template", where + ": " + std::string(message));
    }
}

}  // namespace engine

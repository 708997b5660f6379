#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// One object of a template as read from its JSON form (see docs/content.md): its shape is checked here, its
/// transform and component fields are read when it is instantiated.
struct TemplateNode {
    struct ComponentEntry {
        std::string type;
        /// The entry's members other than "type".
        nlohmann::json fields;
    };

    std::string name;
    bool active = true;
    /// The "transform" member, or null.
    nlohmann::json transform;
    /// In order; a "rectTransform" member comes first, as a "RectTransform" entry.
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;

    /// The JSON object of a whole template or scene text; nothing, after one error line, when the text is not
    /// JSON or not an object.
    [[nodiscard]] static std::optional<nlohmann::json> ReadDocument(std::string_view text, std::string_view origin);
    /// Reads an object of the form; each bad part is left out with one error line, or, when `problems` is given,
    /// with its "<origin>: <object path>: <message>" added there instead (a bundle refuses a template with any).
    [[nodiscard]] static TemplateNode Parse(const nlohmann::json& object, std::string_view origin,
                                            std::string_view parentPath, std::vector<std::string>* problems = nullptr);
    /// "Template => <origin>: <object path>: <message>" as an error (without the path when it is empty), or that
    /// text added to `problems` when given.
    static void Report(std::string_view origin, std::string_view path, std::string_view message,
                       std::vector<std::string>* problems = nullptr);
};

}  // namespace engine

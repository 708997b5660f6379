/*
 * Reads typed values out of one JSON object on behalf of a component factory or of the transform.
 * Each read looks the key up, checks the kind and either converts the value or falls back, with
 * reports going through the instantiation, which knows the object's path. References are not
 * followed here: they are queued in the instantiation with a callback and run when it resolves
 * them.
 */
#include "engine/resources/TemplateFields.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/TemplateInstantiation.hpp"

namespace engine {

TemplateFields::TemplateFields(const nlohmann::json& fields, std::string_view typeName,
                               TemplateInstantiation& instantiation, std::size_t node)
    : fields(fields), typeName(typeName), instantiation(instantiation), node(node) {}

// A node without a "transform" holds a JSON null here, and the object check turns that into
// missing fields. A key written with the value null is found, however, and is then reported as a
// wrong kind.
const nlohmann::json* TemplateFields::Find(std::string_view key) const {
    if (!fields.is_object()) {
        return nullptr;
    }
    const auto found = fields.find(key);
    return found == fields.end() ? nullptr : &*found;
}

std::string TemplateFields::Describe(std::string_view key) const {
    return "\"" + std::string(key) + "\" of " + typeName;
}

void TemplateFields::ReportWrongKind(std::string_view key, std::string_view expected) const {
    instantiation.Report(node, Describe(key) + " is not " + std::string(expected) + "; using the default");
}

float TemplateFields::ReadFloat(std::string_view key, float fallback) const {
    float value = fallback;
    return ReadNumbers(key, &value, 1) ? value : fallback;
}

// The kind is checked before get<T>(), which would otherwise throw or convert on a mismatch. For
// ReadInt this means that 3 is accepted while 3.0, stored as a floating-point number, is reported
// and gives the fallback.
template <typename T>
T TemplateFields::ReadOfKind(std::string_view key, T fallback, IsKind isKind, std::string_view expected) const {
    const nlohmann::json* value = Find(key);
    if (!value) {
        return fallback;
    }
    if (!(value->*isKind)()) {
        ReportWrongKind(key, expected);
        return fallback;
    }
    return value->get<T>();
}

int TemplateFields::ReadInt(std::string_view key, int fallback) const {
    return ReadOfKind(key, fallback, &nlohmann::json::is_number_integer, "a whole number");
}

bool TemplateFields::ReadBool(std::string_view key, bool fallback) const {
    return ReadOfKind(key, fallback, &nlohmann::json::is_boolean, "true or false");
}

std::string TemplateFields::ReadString(std::string_view key, std::string fallback) const {
    return ReadOfKind(key, std::move(fallback), &nlohmann::json::is_string, "a text");
}

std::optional<std::size_t> TemplateFields::ReadChoiceIndex(std::string_view key,
                                                           std::span<const std::string_view> names) const {
    const nlohmann::json* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                return i;
            }
        }
    }
    // Reached by a value that is not a text as well as by an unknown name. Three names A, B and C
    // are listed as "A", "B" or "C".
    std::string expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        expected += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + ("\"" + std::string(names[i]) + "\"");
    }
    ReportWrongKind(key, expected);
    return std::nullopt;
}

// Checks the whole shape before writing, so `values` is untouched when this returns false and a
// vector is never half read, half default. For a count of 2, [1, "x"] has the right size but fails
// on its second element.
bool TemplateFields::ReadNumbers(std::string_view key, float* values, std::size_t count) const {
    // Indexed by `count`, so the empty entry just fills position 0 and `count` must stay from 1 to
    // 4.
    static constexpr std::array<std::string_view, 5> kShapes{"", "a number", "[x, y]", "[x, y, z]", "[r, g, b, a]"};
    const nlohmann::json* value = Find(key);
    if (!value) {
        return false;
    }
    if (count == 1 && value->is_number()) {
        values[0] = value->get<float>();
        return true;
    }
    // A single number has been handled above; a list such as [5] is refused for a count of 1.
    bool isShaped = count > 1 && value->is_array() && value->size() == count;
    for (std::size_t i = 0; isShaped && i < count; ++i) {
        isShaped = (*value)[i].is_number();
    }
    if (!isShaped) {
        ReportWrongKind(key, kShapes[count]);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = (*value)[i].get<float>();
    }
    return true;
}

Vector2 TemplateFields::ReadVector2(std::string_view key, Vector2 fallback) const {
    std::array<float, 2> v{};
    return ReadNumbers(key, v.data(), v.size()) ? Vector2{v[0], v[1]} : fallback;
}

Vector3 TemplateFields::ReadVector3(std::string_view key, Vector3 fallback) const {
    std::array<float, 3> v{};
    return ReadNumbers(key, v.data(), v.size()) ? Vector3{v[0], v[1], v[2]} : fallback;
}

Color TemplateFields::ReadColor(std::string_view key, Color fallback) const {
    std::array<float, 4> v{};
    return ReadNumbers(key, v.data(), v.size()) ? Color{v[0], v[1], v[2], v[3]} : fallback;
}

// The result points into the JSON this object refers to, so it must not be kept longer than that
// JSON lives.
const nlohmann::json* TemplateFields::ReadObject(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value && !value->is_object()) {
        instantiation.Report(node, Describe(key) + " is not an object; left out");
        return nullptr;
    }
    return value;
}

void TemplateFields::Report(std::string_view key, std::string_view problem) const {
    instantiation.Report(node, Describe(key) + ": " + std::string(problem));
}

void TemplateFields::ReadReference(std::string_view key, std::function<void(GameObject&)> assign) const {
    // A value that is not a text is reported by ReadString and comes back empty, so it queues
    // nothing.
    const std::string path = ReadString(key, {});
    if (!path.empty()) {
        instantiation.AddReference(node, Describe(key), path, std::move(assign));
    }
}

std::function<void(const std::string&)> TemplateFields::Reporter(std::string_view key) const {
    // The node and the field's description are copied because this TemplateFields may be gone when
    // the function runs. The instantiation is held by reference and must outlive the function.
    return [&instantiation = instantiation, node = node, field = Describe(key)](const std::string& message) {
        instantiation.Report(node, field + ": " + message);
    };
}

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/TypeName.hpp"

namespace engine {

class TemplateInstantiation;

/// The fields of one component of a template, as its factory reads them. A missing field gives the fallback;
/// a field of the wrong kind gives the fallback after one error line naming the template, object and field.
/// References name another object of the same template by a path relative to the component's object ("Icon",
/// "../Title/Label", "." for the object itself); they are resolved once the whole tree exists, before any Awake.
class TemplateFields {
public:
    TemplateFields(const nlohmann::json& fields, std::string_view typeName, TemplateInstantiation& instantiation,
                   std::size_t node);

    [[nodiscard]] float ReadFloat(std::string_view key, float fallback) const;
    [[nodiscard]] int ReadInt(std::string_view key, int fallback) const;
    [[nodiscard]] bool ReadBool(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string ReadString(std::string_view key, std::string fallback) const;
    /// Written as [x, y].
    [[nodiscard]] Vector2 ReadVector2(std::string_view key, Vector2 fallback) const;
    /// Written as [x, y, z].
    [[nodiscard]] Vector3 ReadVector3(std::string_view key, Vector3 fallback) const;
    /// Written as [r, g, b, a], each from 0 to 1.
    [[nodiscard]] Color ReadColor(std::string_view key, Color fallback) const;

    /// A name a field may be written as, and the value it stands for.
    template <typename T>
    struct Choice {
        std::string_view name;
        T value;
    };
    /// Written as the name of one of the choices; any other name gives the fallback after one error line that
    /// lists the names.
    template <typename T, std::size_t N>
    [[nodiscard]] T ReadChoice(std::string_view key, const std::array<Choice<T>, N>& choices, T fallback) const {
        std::array<std::string_view, N> names;
        for (std::size_t i = 0; i < N; ++i) {
            names[i] = choices[i].name;
        }
        const std::optional<std::size_t> chosen = ReadChoiceIndex(key, names);
        return chosen ? choices[*chosen].value : fallback;
    }

    /// A field written as a JSON object, for a component that reads a structure of its own (an animator's
    /// controller): nothing when it is missing or, after one error line, of another kind.
    [[nodiscard]] const nlohmann::json* ReadObject(std::string_view key) const;
    /// One error line about the field, naming the template and object (a fault inside a structured field).
    void Report(std::string_view key, std::string_view problem) const;

    /// `assign` runs in the second pass with the object the path leads to; a path that leads nowhere logs an
    /// error and `assign` does not run. A missing or empty path is no reference.
    void ReadReference(std::string_view key, std::function<void(GameObject&)> assign) const;

    /// As `ReadReference`, with the first component of type T of that object; an object without one logs an error.
    template <typename T>
    void ReadComponentReference(std::string_view key, std::function<void(const std::shared_ptr<T>&)> assign) const {
        ReadReference(key, [report = Reporter(key), assign = std::move(assign)](GameObject& object) {
            if (auto component = object.GetComponent<T>()) {
                assign(component);
            } else {
                report("leads to \"" + object.GetName() + "\", which has no " + TypeNameOf<T>());
            }
        });
    }

private:
    using IsKind = bool (nlohmann::json::*)() const noexcept;

    [[nodiscard]] const nlohmann::json* Find(std::string_view key) const;
    template <typename T>
    [[nodiscard]] T ReadOfKind(std::string_view key, T fallback, IsKind isKind, std::string_view expected) const;
    [[nodiscard]] bool ReadNumbers(std::string_view key, float* values, std::size_t count) const;
    /// Which of the names the field is written as; nothing when it is missing or, after one error line, another.
    [[nodiscard]] std::optional<std::size_t> ReadChoiceIndex(std::string_view key,
                                                             std::span<const std::string_view> names) const;
    [[nodiscard]] std::string Describe(std::string_view key) const;
    void ReportWrongKind(std::string_view key, std::string_view expected) const;
    /// Logs a problem of one field later, when references resolve.
    [[nodiscard]] std::function<void(const std::string&)> Reporter(std::string_view key) const;

    const nlohmann::json& fields;
    std::string typeName;
    TemplateInstantiation& instantiation;
    std::size_t node;
};

}  // namespace engine

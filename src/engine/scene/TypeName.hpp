#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as people read it: demangled, namespaces stripped, template arguments kept.
/// `quarry::Signal<std::string, int>` reads "Signal<basic_string<char>, int>" style names shortened the same way.
[[nodiscard]] std::string ReadableTypeName(const std::type_info& type);

template <typename T>
[[nodiscard]] std::string TypeNameOf() {
    return ReadableTypeName(typeid(T));
}

/// The dynamic type's name of a polymorphic object.
template <typename T>
[[nodiscard]] std::string TypeNameOf(const T& object) {
    return ReadableTypeName(typeid(object));
}

/// Removes every namespace or class qualifier from a demangled name ("a::b::C<d::E>" -> "C<E>").
[[nodiscard]] std::string StripQualifiers(const std::string& demangled);

}  // namespace engine

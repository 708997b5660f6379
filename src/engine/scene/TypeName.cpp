/*
 * Turns a compiler's type name into a short readable one: it is demangled first, then copied
 * character by character while qualifiers are taken back out.
 */
#include "engine/scene/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler returns a buffer from malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // A name that cannot be demangled is passed on as it is.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

std::string StripQualifiers(const std::string& demangled) {
    static constexpr std::string_view kAnonymous = "(anonymous namespace)";
    std::string result;
    result.reserve(demangled.size());
    for (std::size_t i = 0; i < demangled.size(); ++i) {
        if (demangled.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            // One less than the length, as the loop's own increment adds the last step.
            i += kAnonymous.size() - 1;
            continue;
        }
        if (demangled[i] == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            // Drop the qualifier just written: the name characters before "::".
            while (!result.empty() && IsNameCharacter(result.back())) {
                // Stops at "<", so in "C<d::E>" only "d" is removed from "C<d" and the template
                // name stays.
                result.pop_back();
            }
            ++i;
            continue;
        }
        result.push_back(demangled[i]);
    }
    return result;
}

std::string ReadableTypeName(const std::type_info& type) {
    return StripQualifiers(Demangle(type.name()));
}

}  // namespace engine

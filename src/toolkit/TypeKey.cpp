#include "toolkit/TypeKey.hpp"

#include "engine/scene/TypeName.hpp"

namespace toolkit {

namespace {

/// g++ spells the anonymous namespace "{anonymous}"; the demangler, whose spelling the engine strips, does not.
std::string WithDemangledAnonymousNamespaces(std::string_view qualifiedName) {
    static constexpr std::string_view kGnuAnonymous = "{anonymous}";
    std::string name(qualifiedName);
    for (std::size_t at = name.find(kGnuAnonymous); at != std::string::npos; at = name.find(kGnuAnonymous, at)) {
        name.replace(at, kGnuAnonymous.size(), "(anonymous namespace)");
    }
    return name;
}

}  // namespace

std::string TypeKey::Name() const {
    return engine::StripQualifiers(WithDemangledAnonymousNamespaces(tag->qualifiedName));
}

}  // namespace toolkit

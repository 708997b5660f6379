#include "toolkit/TypeKey.hpp"

#include "engine/scene/TypeName.hpp"

namespace toolkit {

std::string TypeKey::Name() const {
    return engine::StripQualifiers(std::string(tag->qualifiedName));
}

}  // namespace toolkit

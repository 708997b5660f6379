/*
 * Turns a binding name into message text. The number 1 and the text "1" read alike here, although
 * they compare as different names.
 */
#include "toolkit/BindingName.hpp"

namespace toolkit {

std::string BindingName::ToString() const {
    if (const auto* number = std::get_if<std::int64_t>(&name)) {
        return std::to_string(*number);
    }
    if (const auto* text = std::get_if<std::string>(&name)) {
        return *text;
    }
    return {};
}

}  // namespace toolkit

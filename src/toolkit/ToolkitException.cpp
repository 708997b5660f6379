/*
 * Stores the error family's type code beside the message that std::runtime_error keeps.
 */
#include "toolkit/ToolkitException.hpp"

namespace toolkit {

ToolkitException::ToolkitException(std::int32_t typeCode, const std::string& message)
    : std::runtime_error(message), typeCode(typeCode) {}

}  // namespace toolkit

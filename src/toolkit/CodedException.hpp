#pragma once

#include <cstdint>
#include <string>

#include "toolkit/ToolkitException.hpp"

namespace toolkit {

/// One family of toolkit errors, told apart by its own enumeration of type codes:
/// `catch (const SignalException& e) { if (e.Type() == SignalExceptionType::NullValue) ... }`.
template <typename TType>
class CodedException : public ToolkitException {
public:
    CodedException(TType type, const std::string& message)
        : ToolkitException(static_cast<std::int32_t>(type), message), type(type) {}

    [[nodiscard]] TType Type() const noexcept { return type; }

private:
    TType type;
};

}  // namespace toolkit

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace toolkit {

/// The common root of the binding layer's errors: a message and the type code of its family.
/// Warning: these are contract breaches, raised to the engine's top-level catch; bad data is logged instead.
class ToolkitException : public std::runtime_error {
public:
    ToolkitException(std::int32_t typeCode, const std::string& message);

    [[nodiscard]] std::int32_t TypeCode() const noexcept { return typeCode; }

private:
    std::int32_t typeCode;
};

}  // namespace toolkit

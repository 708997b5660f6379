#pragma once

#include <cstdint>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class InjectionExceptionType : std::int32_t {
    NullBinding = 0,            ///< no binding for the key and name, neither own nor shared
    NoTarget = 1,               ///< bound, but to neither a type nor a value
    CircularDependency = 2,     ///< a new-per-request instance needs itself while being made
    UninitializedAssembly = 3,  ///< the implicit binder was asked to scan before it was given a module
};

using InjectionException = CodedException<InjectionExceptionType>;

}  // namespace toolkit

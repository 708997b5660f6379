#pragma once

#include <stdexcept>
#include <string>

namespace quarry {

/// A rule asked for one kind of entity on a node and another kind stands there.
class EntityKindMismatchError : public std::runtime_error {
public:
    explicit EntityKindMismatchError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quarry

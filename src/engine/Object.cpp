#include "engine/Object.hpp"

namespace engine {

Object::~Object() = default;

}  // namespace engine

#include "engine/scene/Object.hpp"

namespace engine {

Object::~Object() = default;

}  // namespace engine

#include "model/grid/Node.hpp"

namespace quarry {

Node::Node(engine::Vector3 center, engine::Vector3 scale, Vector2Int id) : center(center), scale(scale), id(id) {}

}  // namespace quarry

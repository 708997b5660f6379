#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"

namespace engine {
class GuidSource;
}  // namespace engine

namespace quarry {

class EntityConfigVO;
class LevelNodeEntityData;

/// The records of one entity kind, typed.
template <typename T>
class IPlayerEntityDataController : public virtual engine::Object {
public:
    /// Creates the record of a newly placed entity (a new runtime id from `guids`) and returns it; nothing on a
    /// misuse.
    virtual std::shared_ptr<T> AddData(const EntityConfigVO& configVO, const LevelNodeEntityData& entityData,
                                       engine::GuidSource& guids) = 0;
    /// The first record on the node, or nothing.
    [[nodiscard]] virtual std::shared_ptr<T> GetData(Vector2Int nodeId) const = 0;
    [[nodiscard]] virtual std::shared_ptr<T> GetData(std::string_view runtimeId) const = 0;
    /// The records by runtime id, in order of creation.
    [[nodiscard]] virtual std::vector<std::shared_ptr<T>> GetDataList() const = 0;
};

}  // namespace quarry

#pragma once

#include "engine/scene/Object.hpp"
#include "model/enums/ResourceType.hpp"

namespace quarry {

/// A rock's view: the view type of the resource list.
class IResourceView : public virtual engine::Object {
public:
    /// What mining the rock gives.
    [[nodiscard]] virtual quarry::ResourceType ResourceType() const = 0;
};

}  // namespace quarry

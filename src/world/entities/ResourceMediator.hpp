#pragma once

#include "model/config/ResourceConfigVO.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/views/IResourceView.hpp"
#include "world/entities/PoolableAssigneeEntityMediator.hpp"

namespace quarry {

/// The mediator of a rock's view: a mined entity's, with nothing of its own.
class ResourceMediator
    : public PoolableAssigneeEntityMediator<IResourceListModel, ResourceConfigVO, ResourceRuntimeVO, IResourceView> {};

}  // namespace quarry

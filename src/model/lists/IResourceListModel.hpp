#pragma once

#include "model/config/ResourceConfigVO.hpp"
#include "model/lists/IAssigneeModel.hpp"
#include "model/lists/INodeEntityBaseModel.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/views/IResourceView.hpp"

namespace quarry {

/// The rocks of the grid.
class IResourceListModel : public virtual INodeEntityBaseModel<ResourceConfigVO, ResourceRuntimeVO, IResourceView>,
                           public virtual IAssigneeModel {};

}  // namespace quarry

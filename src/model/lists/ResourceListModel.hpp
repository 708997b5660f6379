/*
 * Ties the assignable entity list to the resource kind; the class adds no state and only names the
 * asset to load, everything else being inherited from the template.
 */
#pragma once

#include "model/config/CD_ResourcesDataList.hpp"
#include "model/lists/AssignableEntityListModel.hpp"
#include "model/lists/IResourceListModel.hpp"

namespace quarry {

class ResourceListModel final
    : public AssignableEntityListModel<ResourceConfigVO, ResourceRuntimeVO, CD_ResourcesDataList, IResourceView>,
      public virtual IResourceListModel {
public:
    /// Loads the rock configuration.
    void PostConstruct() override;

private:
    using Base = AssignableEntityListModel<ResourceConfigVO, ResourceRuntimeVO, CD_ResourcesDataList, IResourceView>;
};

}  // namespace quarry

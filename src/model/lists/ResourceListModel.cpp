/*
 * Runs the base start-up, then feeds the resource asset to the inherited configuration loading.
 */
#include "model/lists/ResourceListModel.hpp"

#include "model/config/ConfigDataSet.hpp"

namespace quarry {

void ResourceListModel::PostConstruct() {
    Base::PostConstruct();
    LoadConfigData(ConfigDataSet::kResourcesDataPath);
}

}  // namespace quarry

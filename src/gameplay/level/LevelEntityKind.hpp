/*
 * A compile-time table that lets one template serve four kinds of entity.
 * LoadPoolableEntityCommand is given a list model type, finds the matching specialization and
 * draws its configuration, view, record and layout types from it. The primary template is declared
 * but not defined, so using a list model without a specialization stops the build. Nothing here
 * holds state.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/config/ForgeConfigVO.hpp"
#include "model/config/GateConfigVO.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/LevelVO.hpp"
#include "model/config/ResourceConfigVO.hpp"
#include "model/config/StationConfigVO.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/views/IForgeView.hpp"
#include "model/views/IGateView.hpp"
#include "model/views/IResourceView.hpp"
#include "model/views/IStationView.hpp"

namespace quarry {

/// The types a level layout entity of one kind is made of, named by the kind's list model: its configuration,
/// view, saved record and layout record, and where a `LevelVO` lists its layout.
template <typename TEntityListModel>
struct LevelEntityKind;

// The loader reads configId, name and ageType from Config, and nodeId, runtimeId and level from
// Record, so types named here must offer them.
template <>
struct LevelEntityKind<IStationListModel> {
    using Config = StationConfigVO;
    using View = IStationView;
    using Record = PlayerStationData;
    using Layout = LevelNodeEntityData;
    // Returns a reference to the level's own list, not a copy; it must not outlive the level.
    static const std::vector<std::shared_ptr<Layout>>& LayoutOf(const LevelVO& level) { return level.stationDataList; }
};

// The one kind with a layout record type of its own; the other three share LevelNodeEntityData.
template <>
struct LevelEntityKind<IResourceListModel> {
    using Config = ResourceConfigVO;
    using View = IResourceView;
    using Record = PlayerResourceData;
    using Layout = LevelResourceEntityData;
    static const std::vector<std::shared_ptr<Layout>>& LayoutOf(const LevelVO& level) { return level.resourceDataList; }
};

template <>
struct LevelEntityKind<IGateListModel> {
    using Config = GateConfigVO;
    using View = IGateView;
    using Record = PlayerGateData;
    using Layout = LevelNodeEntityData;
    static const std::vector<std::shared_ptr<Layout>>& LayoutOf(const LevelVO& level) { return level.gateDataList; }
};

// A further kind needs a specialization of this same shape, and its list model must itself name a
// RuntimeType, which the loader takes from there.
template <>
struct LevelEntityKind<IForgeListModel> {
    using Config = ForgeConfigVO;
    using View = IForgeView;
    using Record = PlayerForgeData;
    using Layout = LevelNodeEntityData;
    static const std::vector<std::shared_ptr<Layout>>& LayoutOf(const LevelVO& level) { return level.forgeDataList; }
};

}  // namespace quarry

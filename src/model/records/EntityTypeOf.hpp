#pragma once

#include "model/enums/EntityType.hpp"

namespace quarry {

class PlayerStationData;
class PlayerResourceData;
class PlayerAgentData;
class PlayerGateData;
class PlayerForgeData;

/// The entity kind a saved record type belongs to; None for any type that is not one of the five records.
template <typename TPlayerEntityData>
inline constexpr EntityType EntityTypeOf = EntityType::None;

template <>
inline constexpr EntityType EntityTypeOf<PlayerStationData> = EntityType::Station;
template <>
inline constexpr EntityType EntityTypeOf<PlayerResourceData> = EntityType::Resource;
template <>
inline constexpr EntityType EntityTypeOf<PlayerAgentData> = EntityType::Agent;
template <>
inline constexpr EntityType EntityTypeOf<PlayerGateData> = EntityType::Gate;
template <>
inline constexpr EntityType EntityTypeOf<PlayerForgeData> = EntityType::Forge;

}  // namespace quarry

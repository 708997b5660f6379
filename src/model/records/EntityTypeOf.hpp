/*
 * Maps a record or value object type to its entity kind at compile time. The primary template
 * answers None, and one explicit specialization per known type overrides it.
 */
#pragma once

#include "model/enums/EntityType.hpp"

namespace quarry {

// Names are enough here, since the template never looks inside a type; this spares users the
// record headers.
class PlayerStationData;
class PlayerResourceData;
class PlayerAgentData;
class PlayerGateData;
class PlayerForgeData;
class StationRuntimeVO;
class ResourceRuntimeVO;
class AgentRuntimeVO;
class GateRuntimeVO;
class ForgeRuntimeVO;

/// The entity kind a saved record type or value object type belongs to; None for any other type (bubbles and
/// rewards among them).
template <typename TPlayerEntityData>
inline constexpr EntityType EntityTypeOf = EntityType::None;

// A specialization matches the exact type only: a class derived from PlayerStationData, or a const
// version of it, falls back to None.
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

template <>
inline constexpr EntityType EntityTypeOf<StationRuntimeVO> = EntityType::Station;
template <>
inline constexpr EntityType EntityTypeOf<ResourceRuntimeVO> = EntityType::Resource;
template <>
inline constexpr EntityType EntityTypeOf<AgentRuntimeVO> = EntityType::Agent;
template <>
inline constexpr EntityType EntityTypeOf<GateRuntimeVO> = EntityType::Gate;
template <>
inline constexpr EntityType EntityTypeOf<ForgeRuntimeVO> = EntityType::Forge;

}  // namespace quarry

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/enums/EntityType.hpp"
#include "model/enums/GameWorkspace.hpp"
#include "model/player/PlayerEntityDataManager.hpp"
#include "model/records/EntityTypeOf.hpp"

namespace engine {
class GuidSource;
}  // namespace engine

namespace quarry {

class EntityConfigVO;
class IUpgradeableRuntimeVO;
class LevelNodeEntityData;
class LoadedAssetBundleData;
class MiningCompleteChestReward;
class PlayerAgentBubbleData;
class PlayerCardData;
class PlayerResourceRewardData;

/// The only way to read or change the player's saved state. Every change writes its part under its key: gold and
/// the health of an entity being mined through the 3-second throttle, everything else at once.
/// Warning: `Initialize` must run before any other operation.
class IPlayerModel : public virtual engine::Object {
public:
    // --- Loading ---
    /// Loads every part from the save store.
    virtual void Initialize() = 0;

    // --- Writing: at once when `immediately`, else throttled ---
    /// Gold, elixir, the five entity kinds, level and cards, in one batch; not diamonds, tutorial or spin.
    virtual void SaveAllData(bool immediately) = 0;
    virtual void SaveSoftCurrencyData(bool immediately) = 0;
    virtual void SaveElixirCurrencyData(bool immediately) = 0;
    /// Stations, resources, agents, gates and forge, in that order.
    virtual void SaveEntitiesData(bool immediately) = 0;
    virtual void SaveStationsData(bool immediately) = 0;
    virtual void SaveResourcesData(bool immediately) = 0;
    virtual void SaveAgentsData(bool immediately) = 0;
    virtual void SaveTutorialData(bool immediately) = 0;
    virtual void SaveLevelData(bool immediately) = 0;

    // --- Gold (throttled writes) ---
    virtual void AddSoftCurrency(double value) = 0;
    /// Removes when the player has enough and says whether it did; writes (throttled) in both cases.
    virtual bool RemoveSoftCurrency(double value) = 0;
    [[nodiscard]] virtual bool HasEnoughSoftCurrency(double value) const = 0;
    /// Gold becomes 0; nothing is written.
    virtual void ResetSoftCurrency() = 0;
    [[nodiscard]] virtual double GetSoftCurrency() const = 0;

    // --- Elixir (written at once; a refused removal writes nothing) ---
    virtual void AddElixirCurrency(double value) = 0;
    virtual bool RemoveElixirCurrency(double value) = 0;
    [[nodiscard]] virtual bool HasEnoughElixirCurrency(double value) const = 0;
    virtual void ResetElixirCurrency() = 0;
    [[nodiscard]] virtual double GetElixirCurrency() const = 0;

    // --- Diamonds (as elixir) ---
    virtual void AddDiamondCurrency(double value) = 0;
    virtual bool RemoveDiamondCurrency(double value) = 0;
    [[nodiscard]] virtual bool HasEnoughDiamondCurrency(double value) const = 0;
    virtual void ResetDiamondCurrency() = 0;
    [[nodiscard]] virtual double GetDiamondCurrency() const = 0;

    // --- Level ---
    /// From 0.
    [[nodiscard]] virtual std::int32_t GetGameLevelIndex() const = 0;
    virtual void SetGameLevelIndex(std::int32_t levelIndex) = 0;

    // --- Entity records, by record type (PlayerStationData ... PlayerForgeData); each change writes its kind ---
    template <typename TPlayerEntityData>
    void RemovePlayerEntityBaseData(std::string_view runtimeId) {
        EntityDataManager().RemoveData<TPlayerEntityData>(runtimeId);
        SaveEntityData(EntityTypeOf<TPlayerEntityData>, true);
    }
    /// Raises the saved level of the value object's record; the kind comes from the value object.
    virtual void UpgradePlayerEntityData(const IUpgradeableRuntimeVO& upgradeableRuntimeVO,
                                         std::int32_t upgradeAmount) = 0;
    template <typename TPlayerEntityData>
    [[nodiscard]] std::shared_ptr<TPlayerEntityData> GetPlayerEntityData(Vector2Int nodeId) const {
        return EntityDataManager().GetData<TPlayerEntityData>(nodeId);
    }
    template <typename TPlayerEntityData>
    [[nodiscard]] std::shared_ptr<TPlayerEntityData> GetPlayerEntityData(std::string_view runtimeId) const {
        return EntityDataManager().GetData<TPlayerEntityData>(runtimeId);
    }
    /// Creates the record of a newly placed entity.
    template <typename TPlayerEntityData>
    std::shared_ptr<TPlayerEntityData> AddPlayerEntityData(const EntityConfigVO& configVO,
                                                           const LevelNodeEntityData& nodeEntityData) {
        std::shared_ptr<TPlayerEntityData> record =
            EntityDataManager().AddData<TPlayerEntityData>(configVO, nodeEntityData, RuntimeIds());
        SaveEntityData(EntityTypeOf<TPlayerEntityData>, true);
        return record;
    }
    template <typename TPlayerEntityData>
    [[nodiscard]] std::vector<std::shared_ptr<TPlayerEntityData>> GetPlayerEntityDataList() const {
        return EntityDataManager().GetPlayerEntityDataList<TPlayerEntityData>();
    }
    template <typename TPlayerEntityData>
    void ReplaceNodeId(std::string_view runtimeId, Vector2Int newNodeId) {
        EntityDataManager().ReplaceNodeId<TPlayerEntityData>(runtimeId, newNodeId);
        SaveEntityData(EntityTypeOf<TPlayerEntityData>, true);
    }

    // --- Agents (written at once) ---
    virtual void AgentBought() = 0;
    virtual void AddBubble(Vector2Int nodeId, std::int32_t agentLevel) = 0;
    virtual void RemoveBubble(Vector2Int nodeId) = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<PlayerAgentBubbleData>>& GetAgentBubblesList() const = 0;
    [[nodiscard]] virtual std::int32_t GetPurchasedAgentCount() const = 0;

    /// Drops every entity record, bubble and uncollected reward; the purchase count goes back to 1. Writes nothing.
    virtual void ResetAllEntities() = 0;

    // --- Cards (written at once) ---
    virtual void AddCard(std::string_view cardConfigName, std::int32_t amount) = 0;
    virtual void RemoveCard(std::string_view cardConfigName, std::int32_t amount) = 0;
    [[nodiscard]] virtual std::shared_ptr<PlayerCardData> GetCardData(std::string_view cardConfigName) const = 0;

    // --- Uncollected rewards (written at once) ---
    virtual void AddResourceReward(Vector2Int nodeId, CurrencyType rewardType, double currencyReward,
                                   std::shared_ptr<MiningCompleteChestReward> chestReward) = 0;
    virtual void RemoveResourceReward(Vector2Int nodeId) = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<PlayerResourceRewardData>>& GetResourceRewardsList()
        const = 0;

    // --- Assignment, by record types ---
    /// Links the agent and the mined entity in both records; writes the assignor's kind, then the assignee's.
    template <typename TAssignor, typename TAssignee>
    void AssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) {
        EntityDataManager().AssignEntity<TAssignor, TAssignee>(assignorEntityRuntimeId, assigneeEntityRuntimeId);
        SaveEntityData(EntityTypeOf<TAssignor>, true);
        SaveEntityData(EntityTypeOf<TAssignee>, true);
    }
    template <typename TAssignor, typename TAssignee>
    void UnAssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) {
        EntityDataManager().UnAssignEntity<TAssignor, TAssignee>(assignorEntityRuntimeId, assigneeEntityRuntimeId);
        SaveEntityData(EntityTypeOf<TAssignor>, true);
        SaveEntityData(EntityTypeOf<TAssignee>, true);
    }
    /// Mining calls this with `saveImmediately` false on every frame (a throttled write) and true when it ends.
    template <typename TAssignee>
    void SetAssigneeEntityCurrentHealth(std::string_view assigneeEntityRuntimeId, double currentHealth,
                                        bool saveImmediately) {
        EntityDataManager().SetAssigneeEntityCurrentHealth<TAssignee>(assigneeEntityRuntimeId, currentHealth);
        SaveEntityData(EntityTypeOf<TAssignee>, saveImmediately);
    }

    // --- Cached bundle versions (the preferences store) ---
    virtual void LoadLocalAssetBundleData(GameWorkspace workspace) = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<LoadedAssetBundleData>>& GetLoadedAssetBundleDataList()
        const = 0;
    [[nodiscard]] virtual std::shared_ptr<LoadedAssetBundleData> GetLoadedAssetBundleData(
        AssetBundleType type) const = 0;
    virtual void AddLoadedAssetBundleVersion(AssetBundleType type, std::string version) = 0;
    virtual void UpdateLoadedAssetBundleVersion(AssetBundleType type, std::string version) = 0;

    // --- Tutorial ---
    [[nodiscard]] virtual std::int32_t GetTutorialStep() const = 0;
    virtual void SetTutorialStep(std::int32_t stepId) = 0;

    // --- Spin wheel (seconds since 0001-01-01T00:00:00, local wall-clock time) ---
    /// The last spin becomes now.
    virtual void SetLastSpinDateTime() = 0;
    [[nodiscard]] virtual std::int64_t GetLastSpinDateTime() const = 0;
    /// The last spin plus 12 hours.
    [[nodiscard]] virtual std::int64_t GetNextSpinDateTime() const = 0;
    /// Whether now is at or after the next spin time.
    [[nodiscard]] virtual bool HasFreeSpin() const = 0;

protected:
    /// The live entity records the generic operations work on.
    [[nodiscard]] virtual PlayerEntityDataManager& EntityDataManager() = 0;
    [[nodiscard]] virtual const PlayerEntityDataManager& EntityDataManager() const = 0;
    /// Where the runtime ids of new records come from.
    [[nodiscard]] virtual engine::GuidSource& RuntimeIds() = 0;
    /// Writes the records of one kind; any other kind writes nothing.
    virtual void SaveEntityData(EntityType entityType, bool immediately) = 0;
};

}  // namespace quarry

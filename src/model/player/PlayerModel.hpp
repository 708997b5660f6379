/*
 * Puts the player's currencies, level, entities, cards, bubbles, rewards, tutorial step and spin
 * times behind one class. The live state sits in the PlayerVO held by `_data`; the savers write
 * its parts separately, so a change to one part need not rewrite the others. Order matters: Inject
 * supplies the services, Initialize then fills `_data`, and only after that is there state for the
 * other methods to work on. Bundle versions are the exception in storage, since they go to the
 * preferences store and not to the save store.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/storage/Fwd.hpp"
#include "engine/time/IWallClock.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/player/RD_PlayerData.hpp"
#include "toolkit/IInjectable.hpp"

namespace engine {
// A forward declaration is enough here because the header uses the type only through a shared
// pointer and a reference. A source file that calls into it needs the full header.
class GuidSource;
}  // namespace engine

namespace quarry {

class SaveThrottle;

/// Owns the player's saved state (through the RD_PlayerData asset) and writes each part under its key.
/// Injected: the save and preferences stores, the save throttle, the wall clock (spin times) and the GUID source
/// (runtime ids of new records).
class PlayerModel : public IPlayerModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kDataPath = "Data/RuntimeData/RD_PlayerData";

    // Must run before Initialize, as the stores and the throttle are null until it has filled
    // them.
    void Inject(toolkit::Injector& injector) override;

    void Initialize() override;

    // The flag chooses between the throttle's two paths. SaveThrottle::SaveImmediately writes
    // whatever the key's window says, while SaveThrottle::Save may hold the text back until the
    // window has passed, so a throttled change can still be waiting when the call returns.
    void SaveAllData(bool immediately) override;
    void SaveSoftCurrencyData(bool immediately) override;
    void SaveElixirCurrencyData(bool immediately) override;
    void SaveEntitiesData(bool immediately) override;
    void SaveStationsData(bool immediately) override;
    void SaveResourcesData(bool immediately) override;
    void SaveAgentsData(bool immediately) override;
    void SaveTutorialData(bool immediately) override;
    void SaveLevelData(bool immediately) override;
    // These five are not marked as overrides, unlike the savers above; code that holds a
    // PlayerModel can call them directly.
    void SaveDiamondCurrencyData(bool immediately);
    void SaveGatesData(bool immediately);
    void SaveForgesData(bool immediately);
    void SaveCardsData(bool immediately);
    void SaveSpinWheelData(bool immediately);

    void AddSoftCurrency(double value) override;
    bool RemoveSoftCurrency(double value) override;
    [[nodiscard]] bool HasEnoughSoftCurrency(double value) const override;
    void ResetSoftCurrency() override;
    [[nodiscard]] double GetSoftCurrency() const override;

    void AddElixirCurrency(double value) override;
    bool RemoveElixirCurrency(double value) override;
    [[nodiscard]] bool HasEnoughElixirCurrency(double value) const override;
    void ResetElixirCurrency() override;
    [[nodiscard]] double GetElixirCurrency() const override;

    void AddDiamondCurrency(double value) override;
    bool RemoveDiamondCurrency(double value) override;
    [[nodiscard]] bool HasEnoughDiamondCurrency(double value) const override;
    void ResetDiamondCurrency() override;
    [[nodiscard]] double GetDiamondCurrency() const override;

    [[nodiscard]] std::int32_t GetGameLevelIndex() const override;
    void SetGameLevelIndex(std::int32_t levelIndex) override;

    void UpgradePlayerEntityData(const IUpgradeableRuntimeVO& upgradeableRuntimeVO,
                                 std::int32_t upgradeAmount) override;

    void AgentBought() override;
    void AddBubble(Vector2Int nodeId, std::int32_t agentLevel) override;
    void RemoveBubble(Vector2Int nodeId) override;
    [[nodiscard]] const std::vector<std::shared_ptr<PlayerAgentBubbleData>>& GetAgentBubblesList() const override;
    [[nodiscard]] std::int32_t GetPurchasedAgentCount() const override;

    void ResetAllEntities() override;

    void AddCard(std::string_view cardConfigName, std::int32_t amount) override;
    void RemoveCard(std::string_view cardConfigName, std::int32_t amount) override;
    [[nodiscard]] std::shared_ptr<PlayerCardData> GetCardData(std::string_view cardConfigName) const override;

    // Rewards are held by the resource controller, which keeps the first reward on a node and
    // ignores a second one, so a caller cannot top up a reward by adding again.
    void AddResourceReward(Vector2Int nodeId, CurrencyType rewardType, double currencyReward,
                           std::shared_ptr<MiningCompleteChestReward> chestReward) override;
    void RemoveResourceReward(Vector2Int nodeId) override;
    // Hands out a reference to a list and not a copy. Do not add or remove rewards while looping
    // over it, since inserting and erasing invalidate the loop's iterators; copy the list first.
    [[nodiscard]] const std::vector<std::shared_ptr<PlayerResourceRewardData>>& GetResourceRewardsList() const override;

    // PlayerVO gives its other parts a default object but leaves the bundle controller null until
    // the model loads, so the bundle methods below depend on that load.
    void LoadLocalAssetBundleData(GameWorkspace workspace) override;
    [[nodiscard]] const std::vector<std::shared_ptr<LoadedAssetBundleData>>& GetLoadedAssetBundleDataList()
        const override;
    [[nodiscard]] std::shared_ptr<LoadedAssetBundleData> GetLoadedAssetBundleData(AssetBundleType type) const override;
    void AddLoadedAssetBundleVersion(AssetBundleType type, std::string version) override;
    void UpdateLoadedAssetBundleVersion(AssetBundleType type, std::string version) override;

    [[nodiscard]] std::int32_t GetTutorialStep() const override;
    void SetTutorialStep(std::int32_t stepId) override;

    void SetLastSpinDateTime() override;
    // Whole seconds since the start of year 1 in local time, not Unix time; 0 means the player has
    // never spun.
    [[nodiscard]] std::int64_t GetLastSpinDateTime() const override;
    // Derived from the last spin and not stored as state of its own: a last spin at second 1,000
    // gives 1,000 + 43,200 = 44,200.
    [[nodiscard]] std::int64_t GetNextSpinDateTime() const override;
    [[nodiscard]] bool HasFreeSpin() const override;

protected:
    // This and the next three override hooks that a base class declares, so base code can reach
    // the entity records, their saver and the id source without knowing this class.
    [[nodiscard]] PlayerEntityDataManager& EntityDataManager() override;
    [[nodiscard]] const PlayerEntityDataManager& EntityDataManager() const override;
    void SaveEntityData(EntityType entityType, bool immediately) override;
    [[nodiscard]] engine::GuidSource& RuntimeIds() override;

private:
    using SaveFunction = void (PlayerModel::*)(bool immediately);

    // Gives changeable state even from a const method, because const covers the pointer `_data`
    // and not what it points to. It needs `_data` to be set, hence Initialize first.
    [[nodiscard]] PlayerVO& Vo() const;
    // Takes the saver as a member pointer, so one body can serve several currencies, each paired
    // with the saver of its own key. Passing the wrong saver would compile, as they share one
    // signature.
    void AddWrittenAtOnce(CurrencyBaseData& currency, double value, SaveFunction save);
    bool RemoveWrittenAtOnce(CurrencyBaseData& currency, double value, SaveFunction save);
    /// A throttled write makes the record's text when it is written, not now (see SaveThrottle).
    template <typename TRecord>
    void Write(const std::shared_ptr<TRecord>& record, std::string_view fileKey, bool immediately);
    /// Loads one entity kind's records and says so.
    template <typename TController>
    void LoadEntityKind(std::shared_ptr<TController>& controller, std::string_view fileKey,
                        std::string_view loadedLine);

    std::shared_ptr<engine::SaveStore> saveStore;
    std::shared_ptr<engine::PreferencesStore> preferencesStore;
    std::shared_ptr<SaveThrottle> saveThrottle;
    // Spin times have to keep their meaning between runs, so they need calendar time; the save
    // windows in SaveThrottle use the engine's monotonic clock instead.
    std::shared_ptr<engine::IWallClock> wallClock;
    std::shared_ptr<engine::GuidSource> guidSource;
    /// Nothing until `Initialize`.
    std::shared_ptr<RD_PlayerData> _data;
};

}  // namespace quarry

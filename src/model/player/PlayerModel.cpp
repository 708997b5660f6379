/*
 * Loads the player's saved state into one PlayerVO, changes it through small methods and writes
 * the changed part back under its own key. Initialize must come first, because the accessors reach
 * the state through Vo(). A change to a currency, record, card, level, tutorial step or spin time
 * ends in a Save method, which passes its record to Write; there it becomes text at once or goes
 * to the throttle to be written later. The reset methods differ: they fix the texts still pending,
 * then clear the records without writing.
 */
#include "model/player/PlayerModel.hpp"

#include <cassert>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/GuidSource.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "model/config/LoadAsset.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/player/SaveLoadUtils.hpp"
#include "model/player/SaveThrottle.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

// Has to run before Initialize, which reads through saveStore and hands preferencesStore to the
// asset bundle controller.
void PlayerModel::Inject(toolkit::Injector& injector) {
    IInjectable::Inject(injector);
    injector.Get(saveStore);
    injector.Get(preferencesStore);
    injector.Get(saveThrottle);
    injector.Get(wallClock);
    injector.Get(guidSource);
}

// --- Loading ---

void PlayerModel::Initialize() {
    _data = LoadAsset<RD_PlayerData>(kDataPath);
    if (!_data) {
        _data = std::make_shared<RD_PlayerData>();
    }
    // The value object is made new on each call, also when the asset was found, so a second
    // Initialize drops the state in memory and reads the store again.
    _data->vo = std::make_shared<PlayerVO>();
    PlayerVO& vo = *_data->vo;
    // Bundle versions work with the preferences store, not the save store. Their list is loaded
    // through LoadLocalAssetBundleData, which needs the workspace.
    vo.assetBundleController = std::make_shared<PlayerAssetBundleController>(preferencesStore);

    vo.softCurrencyData = SaveLoadUtils::Load<SoftCurrencyData>(saveStore, SaveLoadStrings::SOFT_CURRENCY_DATA);
    vo.elixirCurrencyData = SaveLoadUtils::Load<ElixirCurrencyData>(saveStore, SaveLoadStrings::ELIXIR_CURRENCY_DATA);
    vo.diamondCurrencyData =
        SaveLoadUtils::Load<DiamondCurrencyData>(saveStore, SaveLoadStrings::DIAMOND_CURRENCY_DATA);

    // The new manager already holds five empty controllers; the calls below replace each of them
    // with the loaded one.
    vo.entityDataManager = std::make_shared<PlayerEntityDataManager>();
    PlayerEntityDataManager& entities = *vo.entityDataManager;
    LoadEntityKind(entities.stationEntityDataController, SaveLoadStrings::STATIONS_DATA, "Stations Data Loaded!");
    LoadEntityKind(entities.resourceEntityDataController, SaveLoadStrings::RESOURCES_DATA, "Resources Data Loaded!");
    LoadEntityKind(entities.agentEntityDataController, SaveLoadStrings::AGENTS_DATA, "Agents Data Loaded!");
    LoadEntityKind(entities.gateEntityDataController, SaveLoadStrings::GATES_DATA, "Gates Data Loaded!");
    LoadEntityKind(entities.forgeEntityDataController, SaveLoadStrings::FORGE_DATA, "Forges Data Loaded!");

    vo.cardDataController = SaveLoadUtils::Load<PlayerCardDataController>(saveStore, SaveLoadStrings::CARD_DATA);
    vo.levelController = SaveLoadUtils::Load<PlayerLevelController>(saveStore, SaveLoadStrings::LEVEL_DATA);
    LogUtils::Log(*this, "Level Data Loaded!");
    vo.tutorialDataController =
        SaveLoadUtils::Load<PlayerTutorialDataController>(saveStore, SaveLoadStrings::TUTORIAL_DATA);
    vo.spinWheelDataController =
        SaveLoadUtils::Load<PlayerSpinWheelDataController>(saveStore, SaveLoadStrings::SPIN_WHEEL_DATA);

    // Has to follow every load above: the entity manager lists the controllers it holds when it is
    // initialised, and the lookups by runtime id are built from the records loaded by then.
    vo.Initialize();
}

// The controller comes in by reference because the manager's own pointer has to be replaced, not a
// copy of it.
template <typename TController>
void PlayerModel::LoadEntityKind(std::shared_ptr<TController>& controller, std::string_view fileKey,
                                 std::string_view loadedLine) {
    controller = SaveLoadUtils::Load<TController>(saveStore, fileKey);
    LogUtils::Log(*this, loadedLine);
}

// --- Writing ---

namespace {

// The void pointer gives the function the same signature for every record type, so it can travel
// beside an untyped record. TRecord must be the type the pointer came from; Write ensures this by
// using one TRecord for both.
template <typename TRecord>
std::string JsonText(const void* record) {
    return nlohmann::json(*static_cast<const TRecord*>(record)).dump();
}

}  // namespace

// The one way from a record to the store in this class. The key must belong to the record's type,
// since loading reads that key back as the same type.
template <typename TRecord>
void PlayerModel::Write(const std::shared_ptr<TRecord>& record, std::string_view fileKey, bool immediately) {
    if (immediately) {
        // The text is made here, before the call, so it holds the record exactly as it is now.
        saveThrottle->SaveImmediately(*saveStore, JsonText<TRecord>(record.get()), fileKey);
    } else {
        // The throttle gets the record and the function that makes its text, not a finished text.
        // Changes made before the text is taken can therefore still get into it, which is why the
        // resets call FixPendingTexts first.
        saveThrottle->Save(saveStore, TextSource(record, &JsonText<TRecord>), fileKey);
    }
}

// Covers gold, elixir, entities, level and cards. Diamonds, the tutorial step and the spin wheel
// are left out and are written by their own methods.
void PlayerModel::SaveAllData(bool immediately) {
    // The parts of a finished level must land together: a crash between them would mix two levels.
    engine::SaveBatch batch = saveStore->Database().BeginBatch();
    SaveSoftCurrencyData(immediately);
    SaveElixirCurrencyData(immediately);
    SaveEntitiesData(immediately);
    SaveLevelData(immediately);
    SaveCardsData(immediately);
    static_cast<void>(batch.Commit());
}

void PlayerModel::SaveSoftCurrencyData(bool immediately) {
    Write(Vo().softCurrencyData, SaveLoadStrings::SOFT_CURRENCY_DATA, immediately);
}

void PlayerModel::SaveElixirCurrencyData(bool immediately) {
    Write(Vo().elixirCurrencyData, SaveLoadStrings::ELIXIR_CURRENCY_DATA, immediately);
}

void PlayerModel::SaveDiamondCurrencyData(bool immediately) {
    Write(Vo().diamondCurrencyData, SaveLoadStrings::DIAMOND_CURRENCY_DATA, immediately);
}

// Writes five separate keys, one for each kind. When only one kind has changed, SaveEntityData
// writes just that key.
void PlayerModel::SaveEntitiesData(bool immediately) {
    SaveStationsData(immediately);
    SaveResourcesData(immediately);
    SaveAgentsData(immediately);
    SaveGatesData(immediately);
    SaveForgesData(immediately);
}

void PlayerModel::SaveStationsData(bool immediately) {
    Write(EntityDataManager().stationEntityDataController, SaveLoadStrings::STATIONS_DATA, immediately);
}

void PlayerModel::SaveResourcesData(bool immediately) {
    Write(EntityDataManager().resourceEntityDataController, SaveLoadStrings::RESOURCES_DATA, immediately);
}

void PlayerModel::SaveAgentsData(bool immediately) {
    Write(EntityDataManager().agentEntityDataController, SaveLoadStrings::AGENTS_DATA, immediately);
}

void PlayerModel::SaveGatesData(bool immediately) {
    Write(EntityDataManager().gateEntityDataController, SaveLoadStrings::GATES_DATA, immediately);
}

void PlayerModel::SaveForgesData(bool immediately) {
    Write(EntityDataManager().forgeEntityDataController, SaveLoadStrings::FORGE_DATA, immediately);
}

void PlayerModel::SaveCardsData(bool immediately) {
    Write(Vo().cardDataController, SaveLoadStrings::CARD_DATA, immediately);
}

void PlayerModel::SaveLevelData(bool immediately) {
    Write(Vo().levelController, SaveLoadStrings::LEVEL_DATA, immediately);
}

void PlayerModel::SaveTutorialData(bool immediately) {
    Write(Vo().tutorialDataController, SaveLoadStrings::TUTORIAL_DATA, immediately);
}

void PlayerModel::SaveSpinWheelData(bool immediately) {
    Write(Vo().spinWheelDataController, SaveLoadStrings::SPIN_WHEEL_DATA, immediately);
}

// Picks the key for one kind, so that a change to a single gate does not also write stations or
// agents.
void PlayerModel::SaveEntityData(EntityType entityType, bool immediately) {
    switch (entityType) {
        case EntityType::Station:
            SaveStationsData(immediately);
            break;
        case EntityType::Resource:
            SaveResourcesData(immediately);
            break;
        case EntityType::Agent:
            SaveAgentsData(immediately);
            break;
        case EntityType::Gate:
            SaveGatesData(immediately);
            break;
        case EntityType::Forge:
            SaveForgesData(immediately);
            break;
        // A kind without a controller in the manager has no key of its own, so nothing is written.
        default:
            break;
    }
}

// --- Gold ---

void PlayerModel::AddSoftCurrency(double value) {
    Vo().softCurrencyData->Add(value);
    // Gold goes through the throttle, unlike elixir and diamonds, which are written at once.
    SaveSoftCurrencyData(false);
}

bool PlayerModel::RemoveSoftCurrency(double value) {
    const bool isRemoved = Vo().softCurrencyData->Remove(value);
    // The save is requested for a refused removal too, so the returned flag is the only sign of
    // whether gold was taken.
    SaveSoftCurrencyData(false);
    return isRemoved;
}

bool PlayerModel::HasEnoughSoftCurrency(double value) const {
    return Vo().softCurrencyData->HasEnough(value);
}

void PlayerModel::ResetSoftCurrency() {
    // Not written by itself: the texts still pending keep what they held.
    saveThrottle->FixPendingTexts();
    // Must stay after FixPendingTexts: a pending text made after the reset would carry the reset
    // amount into the store.
    Vo().softCurrencyData->Reset();
}

double PlayerModel::GetSoftCurrency() const {
    return Vo().softCurrencyData->Get();
}

// --- Elixir and diamonds: written at once, a refused removal writes nothing ---

void PlayerModel::AddWrittenAtOnce(CurrencyBaseData& currency, double value, SaveFunction save) {
    // The amount changes first because the save below makes its text at once. The currency and the
    // save function must belong together, or the changed amount stays unwritten while another
    // currency is saved.
    currency.Add(value);
    (this->*save)(true);
}

bool PlayerModel::RemoveWrittenAtOnce(CurrencyBaseData& currency, double value, SaveFunction save) {
    // Returning here keeps a refused removal from reaching the save, so false also means that the
    // store was not touched.
    if (!currency.Remove(value)) {
        return false;
    }
    (this->*save)(true);
    return true;
}

void PlayerModel::AddElixirCurrency(double value) {
    AddWrittenAtOnce(*Vo().elixirCurrencyData, value, &PlayerModel::SaveElixirCurrencyData);
}

bool PlayerModel::RemoveElixirCurrency(double value) {
    return RemoveWrittenAtOnce(*Vo().elixirCurrencyData, value, &PlayerModel::SaveElixirCurrencyData);
}

bool PlayerModel::HasEnoughElixirCurrency(double value) const {
    return Vo().elixirCurrencyData->HasEnough(value);
}

void PlayerModel::ResetElixirCurrency() {
    // Not written by itself: the texts still pending keep what they held.
    saveThrottle->FixPendingTexts();
    // The fix above comes first so that an elixir save still waiting keeps the amount from before
    // the reset.
    Vo().elixirCurrencyData->Reset();
}

double PlayerModel::GetElixirCurrency() const {
    return Vo().elixirCurrencyData->Get();
}

void PlayerModel::AddDiamondCurrency(double value) {
    AddWrittenAtOnce(*Vo().diamondCurrencyData, value, &PlayerModel::SaveDiamondCurrencyData);
}

bool PlayerModel::RemoveDiamondCurrency(double value) {
    return RemoveWrittenAtOnce(*Vo().diamondCurrencyData, value, &PlayerModel::SaveDiamondCurrencyData);
}

bool PlayerModel::HasEnoughDiamondCurrency(double value) const {
    return Vo().diamondCurrencyData->HasEnough(value);
}

void PlayerModel::ResetDiamondCurrency() {
    // Not written by itself: the texts still pending keep what they held.
    saveThrottle->FixPendingTexts();
    // As with the other currencies, the reset amount reaches the store only with a later diamond
    // save; SaveAllData does not include it.
    Vo().diamondCurrencyData->Reset();
}

double PlayerModel::GetDiamondCurrency() const {
    return Vo().diamondCurrencyData->Get();
}

// --- Level ---

std::int32_t PlayerModel::GetGameLevelIndex() const {
    return Vo().levelController->GetGameLevelIndex();
}

void PlayerModel::SetGameLevelIndex(std::int32_t levelIndex) {
    Vo().levelController->SetGameLevelIndex(levelIndex);
    // Written at once, without the throttle. Only the level key is saved here; SaveAllData is the
    // call that stores the level together with gold, elixir, entities and cards.
    SaveLevelData(true);
}

// --- Entity records ---

void PlayerModel::UpgradePlayerEntityData(const IUpgradeableRuntimeVO& upgradeableRuntimeVO,
                                          std::int32_t upgradeAmount) {
    // The value object supplies both the record's id and its kind, so the upgrade and the save
    // below act on the same controller. An id without a record changes nothing, but its kind is
    // still written.
    EntityDataManager().UpgradeData(upgradeableRuntimeVO, upgradeAmount);
    SaveEntityData(upgradeableRuntimeVO.EntityType(), true);
}

PlayerEntityDataManager& PlayerModel::EntityDataManager() {
    return *Vo().entityDataManager;
}

const PlayerEntityDataManager& PlayerModel::EntityDataManager() const {
    return *Vo().entityDataManager;
}

// Lends out the injected id source, for calls such as the manager's AddData that take one as an
// argument. Inject must have run.
engine::GuidSource& PlayerModel::RuntimeIds() {
    return *guidSource;
}

// --- Agents ---

void PlayerModel::AgentBought() {
    PlayerAgentEntityDataController& agents = *EntityDataManager().agentEntityDataController;
    // Only the purchase count goes up; no agent record is added here. The count belongs to the
    // agent controller, so the agents key is the one to write.
    agents.SetPurchasedAgentCount(agents.PurchasedAgentCount() + 1);
    SaveAgentsData(true);
}

void PlayerModel::AddBubble(Vector2Int nodeId, std::int32_t agentLevel) {
    // Bubbles are held by the agent controller, so they too are saved through the agents key.
    EntityDataManager().agentEntityDataController->AddBubble(nodeId, agentLevel);
    SaveAgentsData(true);
}

void PlayerModel::RemoveBubble(Vector2Int nodeId) {
    EntityDataManager().agentEntityDataController->RemoveBubble(nodeId);
    SaveAgentsData(true);
}

// Returns a reference, not a copy, so adding or removing bubbles while looping over it can
// invalidate the loop's iterators.
const std::vector<std::shared_ptr<PlayerAgentBubbleData>>& PlayerModel::GetAgentBubblesList() const {
    return EntityDataManager().agentEntityDataController->GetAgentBubblesList();
}

std::int32_t PlayerModel::GetPurchasedAgentCount() const {
    return EntityDataManager().agentEntityDataController->PurchasedAgentCount();
}

void PlayerModel::ResetAllEntities() {
    // Not written by itself: the texts still pending keep what they held.
    saveThrottle->FixPendingTexts();
    PlayerEntityDataManager& entities = EntityDataManager();
    // The controllers are emptied in place, not replaced, so the pointers in the manager's list
    // stay valid and it needs no new Initialize. The store keeps the old records until the
    // entities are next saved.
    entities.agentEntityDataController->ResetData();
    entities.stationEntityDataController->ResetData();
    entities.resourceEntityDataController->ResetData();
    entities.gateEntityDataController->ResetData();
    entities.forgeEntityDataController->ResetData();
}

// --- Cards ---

void PlayerModel::AddCard(std::string_view cardConfigName, std::int32_t amount) {
    Vo().cardDataController->AddCard(cardConfigName, amount);
    SaveCardsData(true);
}

void PlayerModel::RemoveCard(std::string_view cardConfigName, std::int32_t amount) {
    // A card without a stack changes nothing, and a count stops at 0, but the cards are written in
    // either case.
    Vo().cardDataController->RemoveCard(cardConfigName, amount);
    SaveCardsData(true);
}

// The result shares the stack held by the controller. A change made through it is seen by later
// calls but reaches the store only when the cards are next saved.
std::shared_ptr<PlayerCardData> PlayerModel::GetCardData(std::string_view cardConfigName) const {
    return Vo().cardDataController->GetCardData(cardConfigName);
}

// --- Uncollected rewards ---

void PlayerModel::AddResourceReward(Vector2Int nodeId, CurrencyType rewardType, double currencyReward,
                                    std::shared_ptr<MiningCompleteChestReward> chestReward) {
    // Uncollected rewards belong to the resource controller, so the resources key is written. The
    // chest reward is moved on, leaving this method's pointer empty.
    EntityDataManager().resourceEntityDataController->AddReward(nodeId, rewardType, currencyReward,
                                                                std::move(chestReward));
    SaveResourcesData(true);
}

void PlayerModel::RemoveResourceReward(Vector2Int nodeId) {
    EntityDataManager().resourceEntityDataController->RemoveReward(nodeId);
    SaveResourcesData(true);
}

// A reference, not a copy: do not add or remove rewards while looping over it.
const std::vector<std::shared_ptr<PlayerResourceRewardData>>& PlayerModel::GetResourceRewardsList() const {
    return EntityDataManager().resourceEntityDataController->GetRewardsList();
}

// --- Cached bundle versions ---

void PlayerModel::LoadLocalAssetBundleData(GameWorkspace workspace) {
    Vo().assetBundleController->LoadPlayerAssetBundleData(workspace);
}

const std::vector<std::shared_ptr<LoadedAssetBundleData>>& PlayerModel::GetLoadedAssetBundleDataList() const {
    return Vo().assetBundleController->GetList();
}

std::shared_ptr<LoadedAssetBundleData> PlayerModel::GetLoadedAssetBundleData(AssetBundleType type) const {
    return Vo().assetBundleController->GetData(type);
}

void PlayerModel::AddLoadedAssetBundleVersion(AssetBundleType type, std::string version) {
    // No Save call follows, because bundle versions have no key in the save store; the controller
    // was given the preferences store instead.
    static_cast<void>(Vo().assetBundleController->AddData(type, std::move(version)));
}

void PlayerModel::UpdateLoadedAssetBundleVersion(AssetBundleType type, std::string version) {
    Vo().assetBundleController->UpdateAssetBundleVersion(type, std::move(version));
}

// --- Tutorial ---

std::int32_t PlayerModel::GetTutorialStep() const {
    return Vo().tutorialDataController->currentStepId;
}

void PlayerModel::SetTutorialStep(std::int32_t stepId) {
    Vo().tutorialDataController->currentStepId = stepId;
    SaveTutorialData(true);
}

// --- Spin wheel ---

void PlayerModel::SetLastSpinDateTime() {
    // Stored as whole seconds counted from year one, the same scale that HasFreeSpin uses for the
    // present time. The two must change together, as must the saved values.
    Vo().spinWheelDataController->lastSpinDateTime = wallClock->Now().ToSecondsSinceYearOne();
    SaveSpinWheelData(true);
}

std::int64_t PlayerModel::GetLastSpinDateTime() const {
    return Vo().spinWheelDataController->lastSpinDateTime;
}

std::int64_t PlayerModel::GetNextSpinDateTime() const {
    return Vo().spinWheelDataController->NextSpinDateTime();
}

bool PlayerModel::HasFreeSpin() const {
    // The comparison includes equality, so the spin is free from the very second that
    // NextSpinDateTime names: with a next spin at 1000, 999 is too early and 1000 is enough.
    return wallClock->Now().ToSecondsSinceYearOne() >= GetNextSpinDateTime();
}

// A const method that returns a mutable state, since the constness of the model does not extend
// through its pointers; this lets the const getters share it. The assert disappears in builds with
// NDEBUG, so calling Initialize first remains the caller's duty.
PlayerVO& PlayerModel::Vo() const {
    assert(_data && "IPlayerModel::Initialize must run first");
    return *_data->vo;
}

}  // namespace quarry

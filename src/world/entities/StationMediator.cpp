/*
 * Keeps one station's view in step with its runtime data and decides which worker figure sits in
 * it. The three listeners compare the runtime id with the view's before acting, so another
 * station's signal changes nothing here. Manager cards and default workers both end in
 * `CardAssignedListener`, which hands the old figure back before asking for a new one. Bound
 * functions create and release the figures; the view only holds the seated one in between, and
 * `OnRemove` makes the last release.
 */
#include "world/entities/StationMediator.hpp"

#include "gameplay/characters/CreateStationCharacterFunction.hpp"
#include "gameplay/characters/ReleaseStationCharacterToPoolFunction.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"
#include "world/entities/StationView.hpp"

namespace quarry {

namespace {

/// The card id prefix of a level's default worker; the figure stands for no manager card.
constexpr std::string_view kDefaultWorkerPrefix = "agent_lvl_";
constexpr std::int32_t kAutomatedCount = 1;

}  // namespace

void StationMediator::Inject(toolkit::Injector& injector) {
    Base::Inject(injector);
    injector.Get(_stationSignals);
    injector.Get(_earnableSignals);
    injector.Get(_cardSignals);
    injector.Get(_analyticsSignals);
    injector.Get(_cardListModel);
    injector.Get(_functionBinder);
    injector.Get(_playerModel);
}

void StationMediator::OnRegister() {
    Base::OnRegister();
    // Fetched before the listeners go on, since they return at once without it.
    _stationView = GetGameObject().GetComponent<StationView>();
    Listen(_stationSignals->Enable, &StationMediator::StationEnabledListener);
    Listen(_assignableSignals->MiningCompleted, &StationMediator::MiningCompletedListener);
    Listen(_cardSignals->Assigned, &StationMediator::CardAssignedListener);
}

void StationMediator::OnRemove() {
    Base::OnRemove();
    ReleaseSeatedCharacter();
}

void StationMediator::InitNodeEntity() {
    Base::InitNodeEntity();
    const std::shared_ptr<StationRuntimeVO> station = OwnStation();
    if (!station || !station->HasMiningCompleted() || !_stationView) {
        return;
    }
    _stationView->EnableStation();
    _earnableSignals->TickStarted.Dispatch(station);
    const std::string& cardConfigId = station->CardConfigId();
    if (cardConfigId.empty()) {
        CreateAgentAsStationCharacter();
        return;
    }
    const std::shared_ptr<CardConfigVO> card = _cardListModel->GetCardConfigVO(cardConfigId);
    if (!card) {
        LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => " + cardConfigId);
        CreateAgentAsStationCharacter();
        return;
    }
    // A saved card takes the same path as a newly assigned one, so placing a mined station with a
    // manager card also dispatches `StationAutomated`.
    CardAssignedListener(station, card->configId);
}

void StationMediator::StationEnabledListener(std::shared_ptr<StationRuntimeVO> stationRuntimeVO) {
    if (IsOwn(stationRuntimeVO.get()) && _stationView) {
        _stationView->EnableStation();
    }
}

void StationMediator::MiningCompletedListener(std::shared_ptr<MiningDataContainer> miningDataContainer) {
    // The container is checked first because the own-station test reads through it.
    if (!miningDataContainer || !IsOwn(miningDataContainer->assigneeRuntimeVO.get()) || !_stationView) {
        return;
    }
    _stationView->EnableStation();
    CreateAgentAsStationCharacter();
}

void StationMediator::CreateAgentAsStationCharacter() {
    // Game level index 3 gives "agent_lvl_3". `OwnStation` may be null; the listener's own-station
    // test then fails and nothing is seated.
    CardAssignedListener(OwnStation(),
                         std::string(kDefaultWorkerPrefix) + std::to_string(_playerModel->GetGameLevelIndex()));
}

void StationMediator::CardAssignedListener(std::shared_ptr<ICardAssignableRuntimeVO> runtimeVO,
                                           std::string cardConfigId) {
    if (!IsOwn(runtimeVO.get()) || !_stationView) {
        return;
    }
    ReleaseSeatedCharacter();
    // The old seat is already empty here, and `SetCharacter` ignores null, so a failed creation
    // leaves the station without a worker.
    _stationView->SetCharacter(_functionBinder->Run<std::shared_ptr<StationCharacter>, CreateStationCharacterFunction>(
        cardConfigId, _stationView->LeftHandTool(), _stationView->RightHandTool()));
    const auto station = std::dynamic_pointer_cast<StationRuntimeVO>(runtimeVO);
    // An id that contains the prefix counts as a default worker's: "agent_lvl_3" sends no
    // analytics.
    if (station && cardConfigId.find(kDefaultWorkerPrefix) == std::string::npos) {
        _analyticsSignals->StationAutomated.Dispatch(station, kAutomatedCount);
    }
}

std::shared_ptr<StationRuntimeVO> StationMediator::OwnStation() const {
    const std::shared_ptr<IEntityView>& view = EntityBaseView();
    return view ? _entityListModel->GetRuntimeData(view->GetRuntimeId()) : nullptr;
}

bool StationMediator::IsOwn(const IEntityRuntimeVO* runtimeVO) const {
    const std::shared_ptr<IEntityView>& view = EntityBaseView();
    return runtimeVO && view && runtimeVO->RuntimeId() == view->GetRuntimeId();
}

// An empty seat ends this early, which lets `OnRemove` run again without releasing the same figure
// twice.
void StationMediator::ReleaseSeatedCharacter() {
    if (!_stationView || !_stationView->Character()) {
        return;
    }
    // A copy, not a reference: `ClearCharacter` resets the view's pointer, and the figure must
    // live on until it is released.
    const std::shared_ptr<StationCharacter> seated = _stationView->Character();
    _stationView->ClearCharacter();
    _functionBinder->Run<ReleaseStationCharacterToPoolFunction>(seated);
}

}  // namespace quarry

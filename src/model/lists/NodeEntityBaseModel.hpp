/*
 * Holds the entities of one kind: a configuration asset looked up by id and the list of value
 * objects in play. AddRuntimeData reads the configuration to build a value object and appends it;
 * the GetRuntimeData lookups scan the list from the front and give the first match. Unlist takes
 * out one value object, ResetAllEntities those of a whole level. Until LoadConfigData succeeds the
 * configuration is a default-made asset, not a null pointer.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/config/LoadAsset.hpp"
#include "model/lists/INodeEntityBaseModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/utils/ListUtils.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// What every entity list model does: configuration by id, value objects by node, view or runtime id, adding,
/// removing, moving and the reset at a level's end. `TCD_DataList` is the kind's configuration asset
/// (a `CD_EntityBaseDataList<TConfig>`), loaded by the per-kind model after injection.
template <typename TConfig, typename TRuntime, typename TCD_DataList, typename TEntityView>
class NodeEntityBaseModel : public virtual INodeEntityBaseModel<TConfig, TRuntime, TEntityView>,
                            public virtual toolkit::IInjectable {
public:
    // An override in a derived model has to call this one, or SavedRecords has no player model to
    // return.
    void Inject(toolkit::Injector& injector) override { injector.Get(_playerModel); }

    // --- Info canvas ---
    [[nodiscard]] std::shared_ptr<IEntityInfoCanvasView> EntityInfoCanvasView() const override {
        // Nothing before a canvas is set and once it has been destroyed.
        return entityInfoCanvasView.lock();
    }
    /// Kept weakly: the canvas belongs to its scene.
    void SetEntityInfoCanvasView(const std::shared_ptr<IEntityInfoCanvasView>& canvasView) override {
        entityInfoCanvasView = canvasView;
    }

    // --- Configuration ---
    [[nodiscard]] std::vector<std::shared_ptr<TConfig>> GetConfigList() const override {
        return _configData->dict.Values();
    }
    [[nodiscard]] std::shared_ptr<TConfig> GetConfigVO(std::string_view configId) const override {
        return _configData->dict.Find(configId);
    }

    // --- Value objects ---
    [[nodiscard]] const std::vector<std::shared_ptr<TRuntime>>& GetRuntimeDataList() const override {
        // The live list: adding, unlisting or a reset can invalidate a walk over it, so such a
        // walk needs a copy.
        return _runtimeData;
    }
    [[nodiscard]] std::shared_ptr<TRuntime> GetRuntimeData(Vector2Int nodeId) const override {
        // Nothing here keeps two value objects off one node; the one added earlier is found.
        return FirstListed([nodeId](const TRuntime& runtimeVO) { return runtimeVO.NodeId() == nodeId; });
    }
    [[nodiscard]] std::shared_ptr<TRuntime> GetRuntimeData(const std::shared_ptr<TEntityView>& view) const override {
        // A null view could otherwise match a value object that has no view yet.
        if (!view) {
            return nullptr;
        }
        return FirstListed(
            [&view](const TRuntime& runtimeVO) { return runtimeVO.template GetEntityView<TEntityView>() == view; });
    }
    [[nodiscard]] std::shared_ptr<TRuntime> GetRuntimeData(std::string_view runtimeId) const override {
        return FirstListed([runtimeId](const TRuntime& runtimeVO) { return runtimeVO.RuntimeId() == runtimeId; });
    }
    // The node and the runtime id are taken as given, without a check for duplicates. The view and
    // the game level, by which ResetAllEntities selects, are not among the values set here.
    std::shared_ptr<TRuntime> AddRuntimeData(std::string_view configId, Vector2Int nodeId,
                                             std::string_view runtimeId) override {
        const std::shared_ptr<TConfig> config = GetConfigVO(configId);
        // Checked before anything is built, so an unknown configuration id leaves the list as it
        // was.
        if (!config) {
            LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => ");
            return nullptr;
        }
        auto runtimeVO = std::make_shared<TRuntime>();
        runtimeVO->SetConfigId(std::string(configId));
        runtimeVO->SetName(config->name);
        runtimeVO->SetNodeId(nodeId);
        runtimeVO->SetRuntimeId(std::string(runtimeId));
        _runtimeData.push_back(runtimeVO);
        return runtimeVO;
    }
    [[nodiscard]] bool IsRuntimeVOExist(const std::shared_ptr<TRuntime>& runtimeVO) const override {
        // Compares pointers, not ids: another value object with the same runtime id does not count
        // as listed.
        return std::find(_runtimeData.begin(), _runtimeData.end(), runtimeVO) != _runtimeData.end();
    }

    /// Unlists the value objects of that game level only; saved records stay.
    void ResetAllEntities(std::int32_t completedLevelIndex) override {
        // After level 3, value objects of level 3 go and those of level 4 stay in their order. One
        // that is unlisted lives on while others still hold it.
        std::erase_if(_runtimeData, [completedLevelIndex](const std::shared_ptr<TRuntime>& runtimeVO) {
            return runtimeVO->GameLevel() == completedLevelIndex;
        });
    }

protected:
    /// Without the asset (one error line) the kind has no configuration.
    void LoadConfigData(std::string_view path) {
        // Assigned only on success, so that `_configData` stays non-null and the lookups above
        // need no check.
        if (std::shared_ptr<TCD_DataList> data = LoadAsset<TCD_DataList>(path)) {
            _configData = std::move(data);
        }
    }

    // Needs a completed injection, as the pointer is dereferenced without a test.
    [[nodiscard]] IPlayerModel& SavedRecords() override { return *_playerModel; }
    void Unlist(const std::shared_ptr<TRuntime>& runtimeVO) override { ListUtils::Remove(_runtimeData, runtimeVO); }

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<TCD_DataList> _configData = std::make_shared<TCD_DataList>();
    // In order of adding, which decides between several matches. Null entries are not allowed,
    // because the lookups dereference what they visit.
    std::vector<std::shared_ptr<TRuntime>> _runtimeData;

private:
    template <typename TPredicate>
    [[nodiscard]] std::shared_ptr<TRuntime> FirstListed(TPredicate matches) const {
        // The predicate is captured by reference and gets the value object itself, so callers need
        // not unwrap the pointer.
        const auto found =
            std::find_if(_runtimeData.begin(), _runtimeData.end(),
                         [&matches](const std::shared_ptr<TRuntime>& listed) { return matches(*listed); });
        return found != _runtimeData.end() ? *found : nullptr;
    }

    std::weak_ptr<IEntityInfoCanvasView> entityInfoCanvasView;
};

}  // namespace quarry

#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "framework/command/MVCCommand.hpp"
#include "gameplay/level/LevelEntityKind.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// Lays out the entities of one kind of a level: for each layout record, in order, the saved record found by its
/// node id alone (whatever the level), else a new one, written at once; then, unless the record says the entity
/// is gone (a mined-out rock), its view from the pool and its value object, which carries the level's number.
/// A layout record of an unknown configuration is skipped after one error line, before any record is made; an
/// entity the pool has no view for is skipped after one error line, its saved record kept.
template <typename TEntityListModel>
class LoadPoolableEntityCommand final
    : public MVCCommand<std::shared_ptr<LevelVO>,
                        std::vector<std::shared_ptr<typename LevelEntityKind<TEntityListModel>::Layout>>> {
    using Kind = LevelEntityKind<TEntityListModel>;
    using Config = typename Kind::Config;
    using Record = typename Kind::Record;
    using Layout = typename Kind::Layout;
    using View = typename Kind::View;
    using Runtime = typename TEntityListModel::RuntimeType;
    using Base = MVCCommand<std::shared_ptr<LevelVO>, std::vector<std::shared_ptr<Layout>>>;

public:
    void Inject(toolkit::Injector& injector) override {
        Base::Inject(injector);
        injector.Get(_playerModel);
        injector.Get(_entityListModel);
        injector.Get(_gridModel);
        injector.Get(_poolListModel);
    }

    void Execute(std::shared_ptr<LevelVO> levelVO, std::vector<std::shared_ptr<Layout>> layouts) override {
        for (const std::shared_ptr<Layout>& layout : layouts) {
            Load(*levelVO, *layout);
        }
    }

private:
    void Load(const LevelVO& levelVO, const Layout& layout) {
        const std::shared_ptr<Config> config = _entityListModel->GetConfigVO(layout.configId);
        if (!config) {
            LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => " + layout.configId);
            return;
        }
        const std::shared_ptr<Record> record = GetPlayerRuntimeVO(*config, layout);
        if (!ShouldCreateEntity(*record)) {
            return;
        }
        CreateEntity(levelVO, layout, *config, record);
    }

    std::shared_ptr<Record> GetPlayerRuntimeVO(const Config& config, const Layout& layout) {
        if (std::shared_ptr<Record> saved = _playerModel->template GetPlayerEntityData<Record>(layout.nodeId)) {
            return saved;
        }
        return _playerModel->template AddPlayerEntityData<Record>(config, layout);
    }

    static bool ShouldCreateEntity(const Record& record) {
        if constexpr (requires { record.ShouldCreateEntity(); }) {
            return record.ShouldCreateEntity();
        } else {
            return true;
        }
    }

    void CreateEntity(const LevelVO& levelVO, const Layout& layout, const Config& config,
                      const std::shared_ptr<Record>& record) {
        // The view comes first, so that no value object is ever listed without one.
        const std::shared_ptr<IEntityView> view = TakeView(config);
        if (!view) {
            return;
        }
        std::shared_ptr<Runtime> runtimeVO = _entityListModel->GetRuntimeData(record->nodeId);
        if (!runtimeVO) {
            runtimeVO = _entityListModel->AddRuntimeData(config.configId, record->nodeId, record->runtimeId);
        }
        Place(dynamic_cast<pool::IPoolable&>(*view), layout);
        view->SetRuntimeId(record->runtimeId);
        view->Initialize();
        runtimeVO->Initialize(record->level, config, view, *record, levelVO.level);
    }

    std::shared_ptr<IEntityView> TakeView(const Config& config) {
        const std::string key = LowerCase(config.name);
        const auto bundle = static_cast<AssetBundleType>(config.ageType);
        auto view = std::dynamic_pointer_cast<IEntityView>(_poolListModel->template GetPoolItem<View>(key, bundle));
        if (!view) {
            LogUtils::LogError(*this, "no view of \"" + key + "\" in bundle " +
                                          std::to_string(static_cast<int>(bundle)) + "; \"" + config.configId +
                                          "\" is not placed");
        }
        return view;
    }

    void Place(pool::IPoolable& item, const Layout& layout) const {
        if (const std::shared_ptr<IGridView>& grid = _gridModel->View()) {
            item.gameObject().SetParent(&grid->transform().Owner(), true);
        }
        item.transform().SetLocalScale(layout.scale);
        item.transform().SetLocalEulerAngles(layout.localEuler);
    }

    static std::string LowerCase(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
        return text;
    }

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<TEntityListModel> _entityListModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IEnvironmentListModel;
class IGridModel;
class IPoolListModel;
class LevelNodeEntityData;
class LevelVO;
struct LevelGridFloorData;

/// Places a level's decoration on the centres of its nodes and its floor tiles at their positions, all under the
/// grid. Decoration is pooled under its configured name as written, floor tiles under their configuration id;
/// floor tiles are no views and are not registered. A piece of unknown configuration, on no node, or that the
/// pool has no item for is skipped after one log line.
class CreateEnvironmentsCommand final : public MVCCommand<std::shared_ptr<LevelVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<LevelVO> levelVO) override;

private:
    void CreateEnvironment(const LevelNodeEntityData& layout);
    void CreateGridFloor(const LevelGridFloorData& floor);

    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IEnvironmentListModel> _environmentListModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

/*
 * Declares the in-memory store of placed decoration and floor: callers append to it, read the
 * lists back by reference and empty both in one call, while configuration lookups go to a separate
 * table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/config/CD_EnvironmentDataList.hpp"
#include "model/lists/IEnvironmentListModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class EnvironmentListModel final : public IEnvironmentListModel, public toolkit::IInjectable {
public:
    /// Loads the decoration configuration.
    void PostConstruct() override;

    [[nodiscard]] std::shared_ptr<EnvironmentConfigVO> GetConfigVO(std::string_view configId) const override;
    void AddEnvironment(std::shared_ptr<IEnvironmentView> environmentView) override;
    void AddGridFloor(std::shared_ptr<GridFloor> gridFloor) override;
    // The live list, not a copy: a later add may reallocate it and a reset empties it, so hold no
    // iterators across either.
    [[nodiscard]] const std::vector<std::shared_ptr<IEnvironmentView>>& GetEnvironmentViewList() const override;
    [[nodiscard]] const std::vector<std::shared_ptr<GridFloor>>& GetGridFloorList() const override;
    /// Forgets all decoration and floor, whatever the level: their objects are back in the pool by then.
    void ResetAllEntities(std::int32_t completedLevelIndex) override;

private:
    // Non-null from construction on, which GetConfigVO relies on.
    std::shared_ptr<CD_EnvironmentDataList> _environmentDataList = std::make_shared<CD_EnvironmentDataList>();
    std::vector<std::shared_ptr<IEnvironmentView>> _environmentViewList;
    std::vector<std::shared_ptr<GridFloor>> _gridFloorsList;
};

}  // namespace quarry

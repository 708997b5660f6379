#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/config/EnvironmentConfigVO.hpp"
#include "model/lists/IEntityListModel.hpp"
#include "model/pool/GridFloor.hpp"
#include "model/views/IEnvironmentView.hpp"

namespace quarry {

/// The decoration and floor tiles placed for the levels of the current scene.
class IEnvironmentListModel : public virtual IEntityListModel {
public:
    /// The decoration configuration of the id, or nothing.
    [[nodiscard]] virtual std::shared_ptr<EnvironmentConfigVO> GetConfigVO(std::string_view configId) const = 0;
    virtual void AddEnvironment(std::shared_ptr<IEnvironmentView> environmentView) = 0;
    virtual void AddGridFloor(std::shared_ptr<GridFloor> gridFloor) = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<IEnvironmentView>>& GetEnvironmentViewList() const = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<GridFloor>>& GetGridFloorList() const = 0;
};

}  // namespace quarry

#pragma once

#include <memory>

#include "engine/scene/Object.hpp"

namespace quarry {

class UpgradeDataContainer;

/// A panel that shows an upgrade offer.
class IUpgradeableInfoUIComponent : public virtual engine::Object {
public:
    virtual void UpdateUpgradeableUI(const std::shared_ptr<UpgradeDataContainer>& upgradeDataContainer) = 0;
};

}  // namespace quarry

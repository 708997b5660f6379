#pragma once

#include <memory>

#include "world/entities/NodeMediator.hpp"

namespace quarry {

class EnvironmentView;

/// The mediator of a piece of decoration: once registered, the nodes under its markers are blocked for good
/// (no entity can be placed there, and no occupancy record is made). It never listens to signals.
class EnvironmentMediator final : public NodeMediator {
public:
    /// Order: the node step (`InitNode`), then the nodes under the markers into the grid model's decoration.
    void OnRegister() override;

private:
    std::shared_ptr<EnvironmentView> _environmentView;
};

}  // namespace quarry

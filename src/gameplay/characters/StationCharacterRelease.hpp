#pragma once

#include <memory>

namespace quarry {

class IPoolListModel;
class StationCharacter;

/// Takes a worker figure apart into its pools.
class StationCharacterRelease {
public:
    /// Order: the left tool when held, the right tool when held, then the figure (which lets go of both).
    static void Release(IPoolListModel& pools, const std::shared_ptr<StationCharacter>& character);
};

}  // namespace quarry

#pragma once

#include <memory>

#include "framework/function/MVCVoidFunction.hpp"
#include "gameplay/characters/StationCharacter.hpp"

namespace quarry {

class IPoolListModel;

/// Hands a worker figure and its tools back to their pools: the left tool, the right tool, then the figure.
class ReleaseStationCharacterToPoolFunction final : public MVCVoidFunction<std::shared_ptr<StationCharacter>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<StationCharacter> character) override;

private:
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

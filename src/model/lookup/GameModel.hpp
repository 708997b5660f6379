#pragma once

#include <memory>
#include <string_view>

#include "model/config/RD_GameStatus.hpp"
#include "model/lookup/IGameModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class GameModel : public IGameModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kDataPath = "Data/GameStatus";

    /// Loads the status; without the asset the workspace is Development.
    void PostConstruct() override;

    [[nodiscard]] GameWorkspace GetGameWorkspace() const override;

private:
    std::shared_ptr<RD_GameStatus> _status = std::make_shared<RD_GameStatus>();
};

}  // namespace quarry

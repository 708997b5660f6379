#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/bundles/PlayerAssetBundleController.hpp"
#include "model/player/DiamondCurrencyData.hpp"
#include "model/player/ElixirCurrencyData.hpp"
#include "model/player/PlayerCardDataController.hpp"
#include "model/player/PlayerEntityDataManager.hpp"
#include "model/player/PlayerLevelController.hpp"
#include "model/player/PlayerSpinWheelDataController.hpp"
#include "model/player/PlayerTutorialDataController.hpp"
#include "model/player/SoftCurrencyData.hpp"

namespace quarry {

/// The live player state: every saved part, and the cached bundle versions (kept in the preferences store).
class PlayerVO : public engine::Object {
public:
    /// Rebuilds the lookups of the loaded entity records.
    void Initialize() { entityDataManager->Initialize(); }

    std::shared_ptr<SoftCurrencyData> softCurrencyData = std::make_shared<SoftCurrencyData>();
    std::shared_ptr<ElixirCurrencyData> elixirCurrencyData = std::make_shared<ElixirCurrencyData>();
    std::shared_ptr<DiamondCurrencyData> diamondCurrencyData = std::make_shared<DiamondCurrencyData>();
    std::shared_ptr<PlayerEntityDataManager> entityDataManager = std::make_shared<PlayerEntityDataManager>();
    std::shared_ptr<PlayerLevelController> levelController = std::make_shared<PlayerLevelController>();
    std::shared_ptr<PlayerCardDataController> cardDataController = std::make_shared<PlayerCardDataController>();
    std::shared_ptr<PlayerTutorialDataController> tutorialDataController =
        std::make_shared<PlayerTutorialDataController>();
    std::shared_ptr<PlayerSpinWheelDataController> spinWheelDataController =
        std::make_shared<PlayerSpinWheelDataController>();
    /// Set by the player model when it loads.
    std::shared_ptr<PlayerAssetBundleController> assetBundleController;
};

}  // namespace quarry

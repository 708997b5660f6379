/*
 * Declares the level lookup together with its one piece of changing state, the current scene.
 * PostConstruct fills the data, and only SetCurrentLevelSceneVO chooses a scene.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "model/config/CD_LevelDataList.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class LevelListModel : public ILevelListModel, public toolkit::IInjectable {
public:
    static constexpr std::string_view kDataPath = "Data/ConfigData/CD_LevelDataList";

    /// Loads the levels; without the asset the model holds none.
    void PostConstruct() override;

    [[nodiscard]] std::shared_ptr<LevelSceneVO> GetLevelSceneVO(std::int32_t level) const override;
    void SetCurrentLevelSceneVO(std::int32_t level) override;
    [[nodiscard]] std::shared_ptr<LevelSceneVO> GetCurrentLevelSceneVO() const override;

private:
    std::shared_ptr<CD_LevelDataList> _data = std::make_shared<CD_LevelDataList>();
    // Null until a level has been found and set; as a shared pointer it keeps its scene alive
    // independently of `_data`.
    std::shared_ptr<LevelSceneVO> _currentLevelSceneVO;
};

}  // namespace quarry

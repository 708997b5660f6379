/*
 * Declares the read-only lookup of character and tool rows for stations; its two data lists are
 * filled once after construction.
 */
#pragma once

#include <memory>
#include <string_view>

#include "model/config/CD_StationCharacterToolsDataList.hpp"
#include "model/config/CD_StationCharactersDataList.hpp"
#include "model/lists/IStationCharacterModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class StationCharacterModel final : public IStationCharacterModel, public toolkit::IInjectable {
public:
    /// Loads both assets; without one (one error line) it finds nothing in it.
    void PostConstruct() override;

    // Nothing when no row has this card id, so callers must test the result.
    [[nodiscard]] std::shared_ptr<StationCharacterConfigVO> GetCharacterConfigVO(
        std::string_view cardConfigId) const override;
    [[nodiscard]] std::shared_ptr<StationCharacterToolConfigVO> GetToolConfigVO(ToolType toolType) const override;

private:
    // Both lists start as default-made objects instead of null, which lets the lookups run even
    // before or without a load.
    std::shared_ptr<CD_StationCharactersDataList> _charactersDataList =
        std::make_shared<CD_StationCharactersDataList>();
    std::shared_ptr<CD_StationCharacterToolsDataList> _toolsDataList =
        std::make_shared<CD_StationCharacterToolsDataList>();
};

}  // namespace quarry

#pragma once

#include <memory>
#include <string>

#include "framework/function/MVCFunction.hpp"
#include "gameplay/characters/StationCharacter.hpp"
#include "model/enums/ToolType.hpp"

namespace quarry {

class IPoolListModel;
class IStationCharacterModel;
class StationCharacterTool;

/// Assembles the worker figure of a card (or of a default worker id) with its two hand tools, from the pools.
/// The figure's key is the card's character, or the card id itself when the card has none; it comes from the
/// managers bundle, each tool from its age's bundle.
/// Order: the figure, then the left tool, then the right one. Nothing when the pool cannot give the figure (no
/// tool is taken then), or when a hand's tool type other than None is not configured: what was taken goes back
/// first, as a release does.
class CreateStationCharacterFunction final
    : public MVCFunction<std::shared_ptr<StationCharacter>, std::string, ToolType, ToolType> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<StationCharacter> Execute(std::string cardConfigId, ToolType leftHandTool,
                                              ToolType rightHandTool) override;

private:
    /// False when the type is not None and has no configuration; a configured tool the pool cannot give leaves
    /// the hand empty.
    [[nodiscard]] bool TakeTool(ToolType type, std::shared_ptr<StationCharacterTool>& tool) const;

    std::shared_ptr<IStationCharacterModel> _stationCharacterModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

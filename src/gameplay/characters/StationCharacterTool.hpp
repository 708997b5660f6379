#pragma once

#include <string>
#include <utility>

#include "gameplay/pool/PoolableItem.hpp"
#include "model/enums/ToolType.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// A hand tool a station's worker holds (a hammer, a notebook, a pen): a pooled object of its age's bundle,
/// shown while handed out, hidden while free.
class StationCharacterTool final : public PoolableItem {
public:
    [[nodiscard]] ToolType GetToolType() const { return toolType; }
    void SetToolType(ToolType type) { toolType = type; }

    /// Reads "toolType" as its number.
    void ReadFields(const engine::TemplateFields& fields);

private:
    ToolType toolType = ToolType::None;
};

}  // namespace quarry

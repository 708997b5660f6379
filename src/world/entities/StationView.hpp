#pragma once

#include <memory>
#include <string>

#include "model/enums/ToolType.hpp"
#include "model/views/IStationView.hpp"
#include "world/entities/PoolableAssigneeView.hpp"

namespace engine {
class GameObject;
class TemplateFields;
class Timeline;
}  // namespace engine

namespace quarry {

class StationCharacter;

/// A station's pooled view: its broken form until it is mined, then its working form with a worker figure seated
/// at its character point, playing the station's work.
class StationView final : public PoolableAssigneeView, public virtual IStationView {
public:
    // --- Forms ---
    /// Hides the broken form and shows the working one.
    void EnableStation();
    /// Seats the figure under the character point (scale 1, zero pose), starts its work and plays the timeline
    /// from its start; nothing for no figure.
    void SetCharacter(const std::shared_ptr<StationCharacter>& character);

    // --- Pool ---
    /// Order: the pooled view's return, then back to the broken form with the timeline stopped at its start.
    /// The seated figure is the mediator's to hand back; the field is left as it is.
    void OnReturnFromPool() override;

    // --- Fields ---
    [[nodiscard]] const std::shared_ptr<StationCharacter>& Character() const { return character; }
    /// Forgets the seated figure (once it has been handed back).
    void ClearCharacter() { character.reset(); }
    [[nodiscard]] const std::shared_ptr<engine::GameObject>& ActiveStation() const { return _activeStation; }
    [[nodiscard]] const std::shared_ptr<engine::GameObject>& DisableStation() const { return _disableStation; }
    [[nodiscard]] const std::shared_ptr<engine::GameObject>& CharacterPoint() const { return _characterPoint; }
    [[nodiscard]] const std::shared_ptr<engine::Timeline>& PlayableDirector() const { return _playableDirector; }
    [[nodiscard]] const std::string& AnimationName() const { return _animationName; }
    [[nodiscard]] ToolType LeftHandTool() const { return leftHandTool; }
    [[nodiscard]] ToolType RightHandTool() const { return rightHandTool; }

    /// Reads "_activeStation", "_disableStation" and "_characterPoint" (paths to objects), "_playableDirector" (a
    /// path to a timeline's object, may be absent), "_animationName", and "leftHandTool" and "rightHandTool" as
    /// tool numbers, besides the entity's fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    void ShowWorkingForm(bool working);

    std::shared_ptr<engine::GameObject> _activeStation;
    std::shared_ptr<engine::GameObject> _disableStation;
    std::shared_ptr<engine::GameObject> _characterPoint;
    std::shared_ptr<engine::Timeline> _playableDirector;
    std::string _animationName;
    ToolType leftHandTool = ToolType::None;
    ToolType rightHandTool = ToolType::None;
    std::shared_ptr<StationCharacter> character;
};

}  // namespace quarry

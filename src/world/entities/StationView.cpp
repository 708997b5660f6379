/*
 * Switches a station between its broken and its working object and seats a worker figure in it.
 * The mediator calls `EnableStation` and `SetCharacter`; the return to the pool resets form and
 * timeline. The objects and the timeline come from `ReadFields`, and each is checked before use.
 */
#include "world/entities/StationView.hpp"

#include "engine/animation/Timeline.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/characters/StationCharacter.hpp"

namespace quarry {

void StationView::EnableStation() {
    ShowWorkingForm(true);
}

void StationView::SetCharacter(const std::shared_ptr<StationCharacter>& seated) {
    if (!seated) {
        return;
    }
    character = seated;
    // Without a character point the figure hangs on the view's own object.
    engine::GameObject& point = _characterPoint ? *_characterPoint : GetGameObject();
    seated->GetGameObject().SetParent(&point, false);
    engine::Transform& placement = seated->GetTransform();
    // Set after the parenting, because these values are relative to the parent; they overwrite the
    // pose left from an earlier seat.
    placement.SetLocalScale({1.0f, 1.0f, 1.0f});
    placement.SetLocalPosition({0.0f, 0.0f, 0.0f});
    placement.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    seated->Initialize(_animationName);
    seated->PlayAnimation(_animationName);
    if (_playableDirector) {
        // Stopped and rewound first, so that a timeline already under way starts again with the
        // new figure.
        _playableDirector->Stop();
        _playableDirector->SetTime(0.0f);
        _playableDirector->Play();
    }
}

void StationView::OnReturnFromPool() {
    // Unregistering in this step removes the mediator, whose `OnRemove` hands back the seated
    // figure before the form is reset below.
    PoolableAssigneeView::OnReturnFromPool();
    ShowWorkingForm(false);
    if (_playableDirector) {
        _playableDirector->Stop();
        _playableDirector->SetTime(0.0f);
    }
}

// The two objects get opposite states; if one is not set, the other still switches.
void StationView::ShowWorkingForm(bool working) {
    if (_disableStation) {
        _disableStation->SetActive(!working);
    }
    if (_activeStation) {
        _activeStation->SetActive(working);
    }
}

void StationView::ReadFields(const engine::TemplateFields& fields) {
    PoolableAssigneeView::ReadFields(fields);
    fields.ReadReference("_activeStation",
                         [this](engine::GameObject& object) { _activeStation = engine::SharedFrom(&object); });
    fields.ReadReference("_disableStation",
                         [this](engine::GameObject& object) { _disableStation = engine::SharedFrom(&object); });
    fields.ReadReference("_characterPoint",
                         [this](engine::GameObject& object) { _characterPoint = engine::SharedFrom(&object); });
    fields.ReadComponentReference<engine::Timeline>(
        "_playableDirector",
        [this](const std::shared_ptr<engine::Timeline>& timeline) { _playableDirector = timeline; });
    _animationName = fields.ReadString("_animationName", _animationName);
    leftHandTool = static_cast<ToolType>(fields.ReadInt("leftHandTool", static_cast<int>(leftHandTool)));
    rightHandTool = static_cast<ToolType>(fields.ReadInt("rightHandTool", static_cast<int>(rightHandTool)));
}

}  // namespace quarry

/*
 * Holds the figure's hands, tools and animator, and places tools in the scene. The hands and
 * animator come from `ReadFields` or the setters and stay across pool returns, while the tools
 * last for one use only. Hands should be known before tools are set, since a tool is placed once,
 * when it is given.
 */
#include "gameplay/characters/StationCharacter.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/characters/StationCharacterTool.hpp"

namespace quarry {

void StationCharacter::OnReturnFromPool() {
    PoolableItem::OnReturnFromPool();
    // Only the pointers are dropped. After this the figure can no longer name its tools, so they
    // have to be returned to their pools beforehand.
    leftTool.reset();
    rightTool.reset();
}

void StationCharacter::Initialize(std::string_view animationName) {
    // A reused figure may still carry the pose of its last place, so it is put back to zero under
    // its current parent.
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (_animator) {
        _animator->SetTrigger(animationName);
    }
}

void StationCharacter::PlayAnimation(std::string_view animationName) {
    if (!animationName.empty() && _animator) {
        _animator->SetTrigger(animationName);
    }
}

void StationCharacter::SetLeftTool(const std::shared_ptr<StationCharacterTool>& tool) {
    // Null empties the slot. A tool held before is neither moved nor returned to its pool here.
    leftTool = tool;
    if (tool) {
        PutInHand(_leftHand, *tool);
    }
}

void StationCharacter::SetRightTool(const std::shared_ptr<StationCharacterTool>& tool) {
    rightTool = tool;
    if (tool) {
        PutInHand(_rightHand, *tool);
    }
}

void StationCharacter::SetHands(std::shared_ptr<engine::GameObject> left, std::shared_ptr<engine::GameObject> right) {
    _leftHand = std::move(left);
    _rightHand = std::move(right);
}

void StationCharacter::PutInHand(const std::shared_ptr<engine::GameObject>& hand, StationCharacterTool& tool) {
    // The parent is set first, so that the zero position and rotation below are relative to the
    // hand and not to the tool's former parent.
    tool.GetGameObject().SetParent(hand ? hand.get() : &GetGameObject(), false);
    tool.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    tool.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void StationCharacter::ReadFields(const engine::TemplateFields& fields) {
    // The callback gets a plain reference, so `SharedFrom` supplies the shared pointer that the
    // field keeps.
    fields.ReadReference("_leftHand", [this](engine::GameObject& hand) { _leftHand = engine::SharedFrom(&hand); });
    fields.ReadReference("_rightHand", [this](engine::GameObject& hand) { _rightHand = engine::SharedFrom(&hand); });
    fields.ReadComponentReference<engine::Animator>(
        "_animator", [this](const std::shared_ptr<engine::Animator>& animator) { _animator = animator; });
}

}  // namespace quarry

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gameplay/pool/PoolableItem.hpp"

namespace engine {
class Animator;
class GameObject;
class TemplateFields;
}  // namespace engine

namespace quarry {

class StationCharacterTool;

/// The worker figure seated at a working station: a pooled object of the managers bundle with two hand bones
/// that hold up to two tools, and an animator that plays the station's work.
class StationCharacter final : public PoolableItem {
public:
    // --- Pool ---
    /// Hides the figure and lets go of both tools (returning them is the caller's business, first).
    void OnReturnFromPool() override;

    // --- Work ---
    /// Order: the local position and rotation go to zero, then the animator trigger of that name is set.
    void Initialize(std::string_view animationName);
    /// Sets the animator trigger of that name; an empty name does nothing.
    void PlayAnimation(std::string_view animationName);

    // --- Tools ---
    /// Keeps the tool and puts it in the left hand at zero local position and rotation.
    void SetLeftTool(const std::shared_ptr<StationCharacterTool>& tool);
    /// Keeps the tool and puts it in the right hand at zero local position and rotation.
    void SetRightTool(const std::shared_ptr<StationCharacterTool>& tool);
    [[nodiscard]] const std::shared_ptr<StationCharacterTool>& LeftTool() const { return leftTool; }
    [[nodiscard]] const std::shared_ptr<StationCharacterTool>& RightTool() const { return rightTool; }

    // --- Parts ---
    [[nodiscard]] const std::shared_ptr<engine::GameObject>& LeftHand() const { return _leftHand; }
    [[nodiscard]] const std::shared_ptr<engine::GameObject>& RightHand() const { return _rightHand; }
    [[nodiscard]] const std::shared_ptr<engine::Animator>& GetAnimator() const { return _animator; }
    void SetHands(std::shared_ptr<engine::GameObject> left, std::shared_ptr<engine::GameObject> right);
    void SetAnimator(std::shared_ptr<engine::Animator> animator) { _animator = std::move(animator); }

    /// Reads "_leftHand" and "_rightHand", paths to the hand bones, and "_animator", a path to the animator's
    /// object.
    void ReadFields(const engine::TemplateFields& fields);

private:
    /// A hand without a bone holds the tool on the figure itself.
    void PutInHand(const std::shared_ptr<engine::GameObject>& hand, StationCharacterTool& tool);

    std::shared_ptr<engine::GameObject> _leftHand;
    std::shared_ptr<engine::GameObject> _rightHand;
    std::shared_ptr<engine::Animator> _animator;
    std::shared_ptr<StationCharacterTool> leftTool;
    std::shared_ptr<StationCharacterTool> rightTool;
};

}  // namespace quarry

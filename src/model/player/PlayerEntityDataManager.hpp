/*
 * Gives callers one place to add, find, change and remove entity records by record type, without
 * knowing which controller holds them. A template method turns its type into a kind with
 * EntityTypeOf, finds the controller for that kind in the list, and forwards the call. Calls that
 * pass or return typed records go through TypedController, while the rest use the untyped
 * interface. The list is filled by Initialize, so that has to run after the controllers have been
 * loaded and before the first generic call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/player/IPlayerAssigneeEntityDataController.hpp"
#include "model/player/IPlayerAssignorEntityDataController.hpp"
#include "model/player/IPlayerEntityDataController.hpp"
#include "model/player/IPlayerEntityDataControllerBody.hpp"
#include "model/player/PlayerAgentEntityDataController.hpp"
#include "model/player/PlayerForgeEntityDataController.hpp"
#include "model/player/PlayerGateEntityDataController.hpp"
#include "model/player/PlayerResourceEntityDataController.hpp"
#include "model/player/PlayerStationEntityDataController.hpp"
#include "model/records/EntityTypeOf.hpp"

namespace quarry {

class IUpgradeableRuntimeVO;

/// The five entity record controllers, each saved under its own key. Generic operations find the kind from the
/// record type; a type of no kind (or a manager not yet initialised) does nothing and returns nothing.
class PlayerEntityDataManager : public engine::Object {
public:
    // These members are public so that loading can replace the empty controllers with saved ones.
    // Initialize must run again after such a replacement, or the generic methods keep using the
    // previous controller.
    std::shared_ptr<PlayerStationEntityDataController> stationEntityDataController =
        std::make_shared<PlayerStationEntityDataController>();
    std::shared_ptr<PlayerAgentEntityDataController> agentEntityDataController =
        std::make_shared<PlayerAgentEntityDataController>();
    std::shared_ptr<PlayerResourceEntityDataController> resourceEntityDataController =
        std::make_shared<PlayerResourceEntityDataController>();
    std::shared_ptr<PlayerGateEntityDataController> gateEntityDataController =
        std::make_shared<PlayerGateEntityDataController>();
    std::shared_ptr<PlayerForgeEntityDataController> forgeEntityDataController =
        std::make_shared<PlayerForgeEntityDataController>();

    /// Initialises the station, agent, resource, gate and forge controllers, then lists them in that order.
    void Initialize();
    /// The first listed controller of the kind, or nothing.
    [[nodiscard]] IPlayerEntityDataControllerBody* GetDataController(EntityType entityType) const;

    /// The new record's runtime id comes from `guids`.
    template <typename T>
    std::shared_ptr<T> AddData(const EntityConfigVO& configVO, const LevelNodeEntityData& entityData,
                               engine::GuidSource& guids) {
        auto* controller = TypedController<T>();
        // Without a controller no record is made and no id is drawn from the source.
        return controller ? controller->AddData(configVO, entityData, guids) : nullptr;
    }

    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetData(std::string_view runtimeId) const {
        auto* controller = TypedController<T>();
        return controller ? controller->GetData(runtimeId) : nullptr;
    }

    // For controllers that use the base search this walks the records in order of creation, so the
    // first of two records on one node is returned. The lookup by runtime id uses a map instead.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetData(Vector2Int nodeId) const {
        auto* controller = TypedController<T>();
        return controller ? controller->GetData(nodeId) : nullptr;
    }

    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> GetPlayerEntityDataList() const {
        auto* controller = TypedController<T>();
        // An unlisted kind gives an empty vector, so a caller can loop over the result without a
        // check.
        return controller ? controller->GetDataList() : std::vector<std::shared_ptr<T>>{};
    }

    template <typename T>
    void RemoveData(std::string_view runtimeId) {
        // Removal needs only the id, not the record type, so the untyped controller is enough and
        // no cast is made.
        if (auto* controller = GetDataController(EntityTypeOf<T>)) {
            controller->RemoveData(runtimeId);
        }
    }

    template <typename T>
    void ReplaceNodeId(std::string_view runtimeId, Vector2Int newNodeId) {
        if (auto* controller = GetDataController(EntityTypeOf<T>)) {
            controller->ReplaceNodeId(runtimeId, newNodeId);
        }
    }

    template <typename T>
    void SetAssigneeEntityCurrentHealth(std::string_view runtimeId, double currentHealth) {
        // The cast is also the filter: a kind whose controller does not keep assignee data gives
        // null, and the call does nothing.
        if (auto* controller = dynamic_cast<IPlayerAssigneeEntityDataController*>(GetDataController(EntityTypeOf<T>))) {
            controller->SetEntityCurrentHealth(runtimeId, currentHealth);
        }
    }

    /// Raises the level of the record with the value object's runtime id; the kind comes from the value object.
    void UpgradeData(const IUpgradeableRuntimeVO& runtimeVO, std::int32_t upgradeAmount);

    /// Links the agent and the mined entity in both records: the assignor's first.
    template <typename TAssignor, typename TAssignee>
    void AssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) {
        auto [assignors, assignees] = AssignmentControllers(EntityTypeOf<TAssignor>, EntityTypeOf<TAssignee>);
        // Both controllers are needed before either is touched, so a missing one cannot leave the
        // link written on one side only. The same check guards UnAssignEntity.
        if (assignors && assignees) {
            // The assignor also receives the assignee's kind, since the runtime id alone does not
            // say which controller holds that entity.
            assignors->AssignToEntity(assignorEntityRuntimeId, assigneeEntityRuntimeId, EntityTypeOf<TAssignee>);
            assignees->AssignEntity(assignorEntityRuntimeId, assigneeEntityRuntimeId);
        }
    }

    template <typename TAssignor, typename TAssignee>
    void UnAssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) {
        auto [assignors, assignees] = AssignmentControllers(EntityTypeOf<TAssignor>, EntityTypeOf<TAssignee>);
        if (assignors && assignees) {
            // Takes the link out of both records, in the same order in which AssignEntity wrote
            // it.
            assignors->UnAssignFromEntity(assignorEntityRuntimeId, assigneeEntityRuntimeId);
            assignees->UnAssignEntity(assignorEntityRuntimeId, assigneeEntityRuntimeId);
        }
    }

private:
    // Borrowed pointers to controllers that the manager owns, for use within one call. Either may
    // be null on its own, so both need a check.
    struct AssignmentPair {
        IPlayerAssignorEntityDataController* assignors = nullptr;
        IPlayerAssigneeEntityDataController* assignees = nullptr;
    };

    // Crosses from the untyped interface to the typed one. The two are separate bases of the
    // controller, so this takes a dynamic_cast, which gives null when the kind is unlisted or its
    // controller holds another record type.
    template <typename T>
    [[nodiscard]] IPlayerEntityDataController<T>* TypedController() const {
        return dynamic_cast<IPlayerEntityDataController<T>*>(GetDataController(EntityTypeOf<T>));
    }

    [[nodiscard]] AssignmentPair AssignmentControllers(EntityType assignorType, EntityType assigneeType) const;

    // Empty until Initialize, which replaces the whole content, so a second call adds no
    // duplicates.
    std::vector<std::shared_ptr<IPlayerEntityDataControllerBody>> _entityDataControllerList;
};

}  // namespace quarry

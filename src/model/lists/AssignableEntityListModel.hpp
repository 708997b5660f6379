/*
 * Routes mining operations on an entity, named by runtime id, to its listed value object. Each
 * method that takes an id looks it up in the base list and forwards the call; an unknown id
 * changes nothing. Assignments, power and health live in the value objects, so this class has no
 * state of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/lists/IAssigneeModel.hpp"
#include "model/lists/NodeEntityBaseModel.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"

namespace quarry {

/// The list model of an entity kind that agents mine: each mining operation goes to the listed value object of
/// that runtime id.
template <typename TConfig, typename TRuntime, typename TCD_DataList, typename TEntityView>
class AssignableEntityListModel : public NodeEntityBaseModel<TConfig, TRuntime, TCD_DataList, TEntityView>,
                                  public virtual IAssigneeModel {
public:
    [[nodiscard]] std::vector<std::string> GetAssignorEntityRuntimeIdList(
        std::string_view assigneeRuntimeId) const override {
        // The base class depends on the template parameters, so its members are found only through
        // `this->`.
        const std::shared_ptr<TRuntime> assignee = this->GetRuntimeData(assigneeRuntimeId);
        // An unknown id and an entity without miners look the same to the caller: an empty list.
        return assignee ? assignee->GetAssignorEntityRuntimeIdList() : std::vector<std::string>{};
    }
    void AssignEntity(std::string_view assignorRuntimeId, std::string_view assigneeRuntimeId) override {
        if (const std::shared_ptr<TRuntime> assignee = this->GetRuntimeData(assigneeRuntimeId)) {
            assignee->AssignEntity(assignorRuntimeId);
        }
    }
    void UnAssignEntity(std::string_view assignorRuntimeId, std::string_view assigneeRuntimeId) override {
        if (const std::shared_ptr<TRuntime> assignee = this->GetRuntimeData(assigneeRuntimeId)) {
            assignee->UnAssignEntity(assignorRuntimeId);
        }
    }
    // The caller supplies the finished total; no powers are added up here.
    void SetAssignorTotalPower(std::string_view assigneeRuntimeId, double power) override {
        if (const std::shared_ptr<TRuntime> assignee = this->GetRuntimeData(assigneeRuntimeId)) {
            assignee->SetAssignorTotalPower(power);
        }
    }
    void SetEntityCurrentHealth(std::string_view assigneeRuntimeId, double currentHealth) override {
        // A failed lookup passes null to the overload below, which ignores it.
        SetEntityCurrentHealth(this->GetRuntimeData(assigneeRuntimeId), currentHealth);
    }
    // Works on the object it is given without consulting the list, so an unlisted value object is
    // changed too.
    void SetEntityCurrentHealth(const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeRuntimeVO,
                                double currentHealth) override {
        if (assigneeRuntimeVO) {
            assigneeRuntimeVO->SetCurrentHealth(currentHealth);
        }
    }
};

}  // namespace quarry

/*
 * Adds a resource kind to an assignee entity's configuration, Normal until loaded or set.
 */
#pragma once

#include "model/config/AssigneeEntityConfigVO.hpp"
#include "model/enums/ResourceType.hpp"

namespace quarry {

class ResourceConfigVO : public AssigneeEntityConfigVO {
public:
    // The return type is qualified because the method's own name hides the enumeration inside the
    // class.
    [[nodiscard]] quarry::ResourceType ResourceType() const { return resourceType; }
    void SetResourceType(quarry::ResourceType value) { resourceType = value; }

private:
    friend void from_json(const nlohmann::json& json, ResourceConfigVO& config);

    quarry::ResourceType resourceType = quarry::ResourceType::Normal;
};

void from_json(const nlohmann::json& json, ResourceConfigVO& config);

}  // namespace quarry

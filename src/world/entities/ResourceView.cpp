/*
 * Adds the resource type to the fields read from a template, passing the current type as the
 * fallback.
 */
#include "world/entities/ResourceView.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void ResourceView::ReadFields(const engine::TemplateFields& fields) {
    PoolableAssigneeView::ReadFields(fields);
    _resourceType = static_cast<quarry::ResourceType>(fields.ReadInt("_resourceType", static_cast<int>(_resourceType)));
}

}  // namespace quarry

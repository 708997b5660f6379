#pragma once

#include "model/enums/ResourceType.hpp"
#include "model/views/IResourceView.hpp"
#include "world/entities/PoolableAssigneeView.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// A rock's pooled view; what mining it gives is set in its template.
class ResourceView : public PoolableAssigneeView, public virtual IResourceView {
public:
    [[nodiscard]] quarry::ResourceType ResourceType() const override { return _resourceType; }
    void SetResourceType(quarry::ResourceType type) { _resourceType = type; }

    /// Reads "_resourceType" as its number besides the entity's fields.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    [[nodiscard]] EntityType _entityType() const override { return EntityType::Resource; }

private:
    quarry::ResourceType _resourceType = quarry::ResourceType::Normal;
};

}  // namespace quarry

#pragma once

#include <utility>

#include "framework/command/IMVCCommandBinder.hpp"
#include "model/enums/EntityType.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lists/IStationListModel.hpp"

namespace quarry {

/// Picks the instance of a command family for the kind of entity agents mine: `TCommand<IStationListModel>` for a
/// station, `TCommand<IResourceListModel>` for a rock, `TCommand<IGateListModel>` for a gate, and runs it directly
/// with the values. Any other kind runs nothing and reports nothing.
class AssigneeKindRouting {
public:
    AssigneeKindRouting() = delete;

    template <template <typename> typename TCommand, typename... TValues>
    static void Run(EntityType assigneeEntityType, IMVCCommandBinder& commandBinder, TValues&&... values) {
        switch (assigneeEntityType) {
            case EntityType::Station:
                commandBinder.RunCommand<TCommand<IStationListModel>>(std::forward<TValues>(values)...);
                break;
            case EntityType::Resource:
                commandBinder.RunCommand<TCommand<IResourceListModel>>(std::forward<TValues>(values)...);
                break;
            case EntityType::Gate:
                commandBinder.RunCommand<TCommand<IGateListModel>>(std::forward<TValues>(values)...);
                break;
            case EntityType::None:
            case EntityType::Agent:
            case EntityType::Environment:
            case EntityType::Forge:
                break;
        }
    }
};

}  // namespace quarry

#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/TypeName.hpp"

namespace quarry {

/// A view type bound to an ordered list of mediator types (each at most once), optionally handed to them as
/// another type: `mediationBinder->Bind<GridView>().To<GridMediator>();`
class MVCMediationBinding {
public:
    struct MediatorType {
        std::type_index type;
        std::string (*name)();
        bool operator==(const MediatorType& other) const { return type == other.type; }
    };

    explicit MVCMediationBinding(std::type_index viewType) : viewType(viewType) {}

    template <typename TMediator>
    MVCMediationBinding& To() {
        const MediatorType mediator{typeid(TMediator), &engine::TypeNameOf<TMediator>};
        if (std::find(mediators.begin(), mediators.end(), mediator) == mediators.end()) {
            mediators.push_back(mediator);
        }
        return *this;
    }
    /// The mediators receive the view as `TAbstraction`.
    template <typename TAbstraction>
    MVCMediationBinding& ToAbstraction() {
        abstraction = typeid(TAbstraction);
        return *this;
    }

    [[nodiscard]] std::type_index ViewType() const { return viewType; }
    [[nodiscard]] const std::vector<MediatorType>& Mediators() const { return mediators; }
    [[nodiscard]] const std::optional<std::type_index>& Abstraction() const { return abstraction; }

private:
    std::type_index viewType;
    std::vector<MediatorType> mediators;
    std::optional<std::type_index> abstraction;
};

}  // namespace quarry

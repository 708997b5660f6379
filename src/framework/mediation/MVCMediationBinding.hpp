#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/TypeName.hpp"
#include "framework/mediation/MediatorLite.hpp"
#include "toolkit/IMediator.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

/// A view type bound to an ordered list of mediator types (each at most once), optionally handed to them as another
/// type: `mediationBinder->Bind<GridView>().To<GridMediator>();`
class MVCMediationBinding {
public:
    /// A mediator type, and how to make and find its scene component.
    struct MediatorType {
        std::type_index type;
        std::string (*name)();
        /// Whether the type implements the toolkit's mediator interface.
        bool isTrueMediator = false;
        /// Adds a new component of the type to the object; null for a type that is not a scene component.
        std::shared_ptr<engine::Component> (*create)(engine::GameObject& object) = nullptr;
        /// Whether the object carries a component of the type (components marked for destruction do not count).
        bool (*isCarriedBy)(const engine::GameObject& object) = nullptr;
        /// A new plain-object mediator; null for a type that is no MediatorLite.
        std::shared_ptr<MediatorLite> (*createLite)() = nullptr;

        bool operator==(const MediatorType& other) const { return type == other.type; }

        template <typename TMediator>
        [[nodiscard]] static MediatorType Of() {
            MediatorType mediator{typeid(TMediator), &engine::TypeNameOf<TMediator>};
            mediator.isTrueMediator = std::is_base_of_v<toolkit::IMediator, TMediator>;
            if constexpr (std::is_base_of_v<engine::Component, TMediator>) {
                mediator.create = [](engine::GameObject& object) -> std::shared_ptr<engine::Component> {
                    return object.AddComponent<TMediator>();
                };
                mediator.isCarriedBy = [](const engine::GameObject& object) {
                    return object.GetComponent<TMediator>() != nullptr;
                };
            } else if constexpr (std::is_base_of_v<MediatorLite, TMediator>) {
                mediator.createLite = []() -> std::shared_ptr<MediatorLite> { return std::make_shared<TMediator>(); };
            }
            return mediator;
        }
    };

    MVCMediationBinding(std::type_index viewType, toolkit::TypeKey viewKey) : viewType(viewType), viewKey(viewKey) {}

    template <typename TMediator>
    MVCMediationBinding& To() {
        const MediatorType mediator = MediatorType::Of<TMediator>();
        if (std::find(mediators.begin(), mediators.end(), mediator) == mediators.end()) {
            mediators.push_back(mediator);
        }
        return *this;
    }
    /// The mediators receive the view as `TAbstraction`.
    template <typename TAbstraction>
    MVCMediationBinding& ToAbstraction() {
        abstraction = toolkit::TypeKey::Of<TAbstraction>();
        return *this;
    }

    [[nodiscard]] std::type_index ViewType() const { return viewType; }
    /// The view type as the injector keys it.
    [[nodiscard]] toolkit::TypeKey ViewKey() const { return viewKey; }
    [[nodiscard]] const std::vector<MediatorType>& Mediators() const { return mediators; }
    [[nodiscard]] const std::optional<toolkit::TypeKey>& Abstraction() const { return abstraction; }

private:
    std::type_index viewType;
    toolkit::TypeKey viewKey;
    std::vector<MediatorType> mediators;
    std::optional<toolkit::TypeKey> abstraction;
};

}  // namespace quarry

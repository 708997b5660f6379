#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/TypeName.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/InjectionOverlay.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

class MVCCommandBody;

/// A command class known at run time: how the binder names it and makes a new injected one.
struct MVCCommandType {
    using Maker = std::shared_ptr<MVCCommandBody> (*)(toolkit::InjectionBinder& binder,
                                                      const toolkit::InjectionOverlay* overlay);

    toolkit::TypeKey type;
    std::string (*name)();
    /// A new command, injected (the overlay's values first), after its PostConstruct.
    Maker make;

    template <typename TCommand>
    [[nodiscard]] static MVCCommandType Of() {
        return MVCCommandType{toolkit::TypeKey::Of<TCommand>(), &engine::TypeNameOf<TCommand>, &Make<TCommand>};
    }

    bool operator==(const MVCCommandType& other) const { return type == other.type; }

private:
    template <typename TCommand>
    static std::shared_ptr<MVCCommandBody> Make(toolkit::InjectionBinder& binder,
                                                const toolkit::InjectionOverlay* overlay) {
        static_assert(std::is_base_of_v<MVCCommandBody, TCommand>, "a command derives from MVCCommand<...>");
        return binder.Instantiate<TCommand>(overlay);
    }
};

}  // namespace quarry

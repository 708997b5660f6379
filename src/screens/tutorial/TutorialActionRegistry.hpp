#pragma once

#include <memory>
#include <string_view>

namespace quarry {

class TutorialAction;

/// The tutorial's step classes by their class names, as the step list names them.
class TutorialActionRegistry {
public:
    TutorialActionRegistry() = delete;

    /// A new step of that class; nothing, after one error line, for a name of no step class.
    [[nodiscard]] static std::shared_ptr<TutorialAction> Create(std::string_view tutorialType);
};

}  // namespace quarry

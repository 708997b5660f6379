/*
 * Groups the tutorial signals; three of them carry the shared action object concerned, while the
 * release unbinding carries no data.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Tutorial steps.
class TutorialSignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<TutorialAction>> Start;
    toolkit::Signal<std::shared_ptr<TutorialAction>> Completed;
    toolkit::Signal<std::shared_ptr<TutorialAction>> InjectTutorialAction;
    toolkit::Signal<> UnBindSelectedEntityRelease;
};

}  // namespace quarry

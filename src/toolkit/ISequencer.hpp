#pragma once

#include "toolkit/ITriggerable.hpp"

namespace toolkit {

/// Runs sequences of commands keyed by dispatcher events. No game code binds any; a context keeps one because
/// its dispatcher hands its events on to it.
class ISequencer : public ITriggerable {};

}  // namespace toolkit

/*
 * Records each event number in arrival order, repeats included.
 */
#include "toolkit/EventSequencer.hpp"

namespace toolkit {

void EventSequencer::Trigger(std::int32_t eventType) {
    triggered.push_back(eventType);
}

}  // namespace toolkit

/*
 * Drops the recorded listeners on component destruction, leaving the registration flags alone.
 */
#include "toolkit/Mediator.hpp"

namespace toolkit {

void Mediator::OnDestroy() {
    ForgetListeners();
}

}  // namespace toolkit

/*
 * Lets DoStart run once between two returns, even when DoStart itself returns the process.
 */
#include "framework/process/ContinuousProcess.hpp"

namespace quarry {

void ContinuousProcess::Start() {
    if (isRunning) {
        return;
    }
    isRunning = true;
    DoStart();
}

void ContinuousProcess::OnReturn() {
    Process::OnReturn();
    isRunning = false;
}

}  // namespace quarry

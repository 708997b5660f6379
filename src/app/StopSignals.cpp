#include "app/StopSignals.hpp"

namespace quarry {

namespace {

// Lock-free atomics are the only state a signal handler may touch.
std::atomic<bool> stopRequested{false};
std::atomic<int> received{0};

}  // namespace

StopSignals::StopSignals() {
    stopRequested.store(false);
    received.store(0);
    struct sigaction action {};
    action.sa_handler = &StopSignals::OnSignal;
    sigemptyset(&action.sa_mask);
    // Reads and waits the signal interrupts carry on; the frame loop notices the request at its next frame.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &previous[i], nullptr);
    }
}

const std::atomic<bool>& StopSignals::StopRequested() {
    return stopRequested;
}

int StopSignals::Received() {
    return received.load();
}

void StopSignals::OnSignal(int number) {
    received.store(number);
    stopRequested.store(true);
}

}  // namespace quarry

#pragma once

#include <signal.h>

#include <array>
#include <atomic>

namespace quarry {

/// While alive, SIGINT, SIGTERM and SIGHUP ask the run to stop instead of ending the process: the frame loop ends
/// and the game shuts down as at its last frame. The handlers found at the start are put back at the end.
class StopSignals {
public:
    /// Forgets any signal of an earlier run.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// Turns true when one of the signals arrives.
    [[nodiscard]] static const std::atomic<bool>& StopRequested();
    /// The number of the last signal that arrived; 0 while none did.
    [[nodiscard]] static int Received();

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

    static void OnSignal(int number);

    std::array<struct sigaction, kSignals.size()> previous{};
};

}  // namespace quarry

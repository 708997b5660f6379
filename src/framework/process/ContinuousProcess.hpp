#pragma once

#include "framework/process/Process.hpp"

namespace quarry {

/// A process started once per use: `Start` runs `DoStart` unless the process is already running.
/// The running mark is set before `DoStart` and cleared by `OnReturn`, so a process that returns itself inside its
/// own `DoStart` starts again when it is next handed out.
class ContinuousProcess : public Process {
public:
    void Start();
    [[nodiscard]] bool IsStarted() const { return isRunning; }
    void OnReturn() override;

protected:
    /// The work.
    virtual void DoStart() = 0;

private:
    bool isRunning = false;
};

}  // namespace quarry

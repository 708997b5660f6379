#pragma once

#include <utility>

#include "framework/command/IMVCCommandBody.hpp"
#include "framework/command/SequenceData.hpp"

namespace quarry {

/// The plain state every command body carries for the command binder: clean, retained, cancelled, the signal's
/// values and the position in its binding.
class MVCCommandBodyState : public virtual IMVCCommandBody {
public:
    [[nodiscard]] bool IsClean() const override { return isClean; }
    void SetIsClean(bool clean) override { isClean = clean; }
    [[nodiscard]] bool retain() const override { return isRetained; }
    [[nodiscard]] bool cancelled() const override { return isCancelled; }
    void SetCancelled(bool isCancelledNow) override { isCancelled = isCancelledNow; }
    [[nodiscard]] const SequenceData& data() const override { return signalData; }
    void SetData(SequenceData values) override { signalData = std::move(values); }
    [[nodiscard]] int sequenceId() const override { return position; }
    void SetSequenceId(int sequencePosition) override { position = sequencePosition; }

protected:
    void SetRetained(bool retained) { isRetained = retained; }

private:
    bool isClean = true;
    bool isRetained = false;
    bool isCancelled = false;
    SequenceData signalData;
    int position = 0;
};

}  // namespace quarry

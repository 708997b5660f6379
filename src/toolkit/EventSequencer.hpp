#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/ISequencer.hpp"

namespace toolkit {

/// Bound in every context and told every dispatcher event; with nothing bound to it, it only keeps count.
class EventSequencer final : public ISequencer {
public:
    void Trigger(std::int32_t eventType) override;
    /// The events told so far, in order.
    [[nodiscard]] const std::vector<std::int32_t>& Triggered() const { return triggered; }

private:
    std::vector<std::int32_t> triggered;
};

}  // namespace toolkit

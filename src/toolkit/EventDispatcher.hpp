/*
 * Sends event numbers to a signal's listeners and then to a list of triggerables. The list holds
 * shared pointers, so an added triggerable stays alive as long as the dispatcher does.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/IEventDispatcher.hpp"

namespace toolkit {

class EventDispatcher final : public IEventDispatcher {
public:
    void Dispatch(std::int32_t eventType) override;
    [[nodiscard]] Signal<std::int32_t>& Dispatched() override { return dispatched; }
    void AddTriggerable(std::shared_ptr<ITriggerable> triggerable) override;

private:
    Signal<std::int32_t> dispatched;
    std::vector<std::shared_ptr<ITriggerable>> triggerables;
};

}  // namespace toolkit

#include "framework/BaseUIContext.hpp"

#include "engine/Log.hpp"

namespace quarry {

void BaseUIContext::OnMadeWithRootObject() {
    engine::Log::Info("BaseUIContext", "UI Canvas Context Created");
}

}  // namespace quarry

#pragma once

#include <cstdint>
#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/player/IPlayerModel.hpp"

namespace quarry {

/// The gold price of the next agent: 2 to the power (2n + 1), n the purchased-agent count (8, 32, 128 ...). The
/// agent level is not read.
class CalculateAgentCostFunction final : public MVCFunction<double, std::int32_t> {
public:
    void Inject(toolkit::Injector& injector) override;
    double Execute(std::int32_t agentLevel) override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry

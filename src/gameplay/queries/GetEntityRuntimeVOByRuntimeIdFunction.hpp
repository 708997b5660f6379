#pragma once

#include <memory>
#include <string>

#include "framework/function/MVCFunction.hpp"
#include "gameplay/queries/EntityListModels.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// The first listed value object with that runtime id, asking stations, rocks, agents, gates, then the forge.
class GetEntityRuntimeVOByRuntimeIdFunction final : public MVCFunction<std::shared_ptr<IEntityRuntimeVO>, std::string> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<IEntityRuntimeVO> Execute(std::string entityRuntimeId) override;

private:
    EntityListModels entityListModels;
};

}  // namespace quarry

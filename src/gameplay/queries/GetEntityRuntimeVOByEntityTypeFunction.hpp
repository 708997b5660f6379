#pragma once

#include <memory>
#include <string>

#include "framework/function/MVCFunction.hpp"
#include "gameplay/queries/EntityListModels.hpp"
#include "model/enums/EntityType.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// The listed value object of that kind with that runtime id; decoration and unknown kinds give nothing.
class GetEntityRuntimeVOByEntityTypeFunction final
    : public MVCFunction<std::shared_ptr<IEntityRuntimeVO>, EntityType, std::string> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<IEntityRuntimeVO> Execute(EntityType entityType, std::string entityRuntimeId) override;

private:
    EntityListModels entityListModels;
};

}  // namespace quarry

#pragma once

#include <memory>

#include "gameplay/grid/EntityPlacement.hpp"
#include "gameplay/queries/EntityListModels.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/signals/GridSignals.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry::testing_gameplay {

/// What the world's entity mediators do for the grid, and nothing else: on the first `GridSignals.InitEntity`
/// after the view registered, its entity is placed on its node; later dispatches leave it where it is.
template <typename TView>
class StandInEntityMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override {
        injector.Get(view);
        injector.Get(gridSignals);
        injector.Get(gridModel);
        entityListModels.Inject(injector);
    }
    void OnRegister() override {
        Mediator::OnRegister();
        Listen(gridSignals->InitEntity, &StandInEntityMediator::OnInitEntity);
    }

    std::shared_ptr<TView> view;

private:
    void OnInitEntity() {
        if (hasPlaced) {
            return;
        }
        hasPlaced = true;
        EntityPlacement::Place(*view, entityListModels.FindByRuntimeId(view->GetRuntimeId()), *gridModel, *gridSignals);
    }

    std::shared_ptr<GridSignals> gridSignals;
    std::shared_ptr<IGridModel> gridModel;
    EntityListModels entityListModels;
    bool hasPlaced = false;
};

}  // namespace quarry::testing_gameplay

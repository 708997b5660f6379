#pragma once

#include <memory>

#include "framework/mediation/MVCView.hpp"
#include "framework/pool/IObjectPoolModel.hpp"

namespace quarry {

/// A view that is given the object pool: it is injected itself whenever one of its mediators is.
class MVCPoolView : public MVCView {
public:
    void Inject(toolkit::Injector& injector) override;

    [[nodiscard]] bool isInjectable() const override { return true; }
    /// Stays injectable whatever is asked.
    void SetIsInjectable(bool /*injectable*/) override {}

    std::shared_ptr<IObjectPoolModel> Pool;
};

}  // namespace quarry

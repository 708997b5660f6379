#pragma once

#include "framework/context/MVCContextRoot.hpp"

namespace quarry {

/// A ready-made root for a scene that wants only the screen system: it makes a BaseUIContext with the
/// root-object form (which logs "UI Canvas Context Created"), and starts and launches it at once, while its object
/// is being created, instead of launching on its first frame.
class DefaultUICanvasRoot final : public MVCContextRoot<> {
protected:
    void InitializeContext() override;
    /// Already launched during creation.
    void Start() override {}
};

}  // namespace quarry

#include "framework/bundle/EngineContentBundle.hpp"

namespace quarry {

namespace {

/// The load of every object of a bundle that holds them all already.
class LoadedAlready final : public engine::IAsyncOperation {
public:
    [[nodiscard]] bool IsDone() const override { return true; }
};

}  // namespace

std::shared_ptr<const engine::IAsyncOperation> EngineContentBundle::LoadAllObjectsAsync() {
    return std::make_shared<LoadedAlready>();
}

}  // namespace quarry

#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IPoolListModel;

/// A step of the level load: the view pools get ready (they fill on first use).
class InitPoolCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry

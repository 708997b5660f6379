#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class AssetBundleSignals;

/// Holds the fetch's place at the end of the launch until content delivery is built, and acts as the fetch does
/// on a server answer without entries: every bundle is ready at once, so the launch hands over to the game.
class PendingFetchAssetBundlesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
};

}  // namespace quarry

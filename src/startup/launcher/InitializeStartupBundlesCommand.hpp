#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "framework/command/MVCCommand.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace engine {
class IDeviceInfo;
class WebRequest;
}  // namespace engine

namespace quarry {

class ContentServices;
class IPlayerModel;
class IUpdateProvider;

/// Copies the shipped seed bundles into the bundle cache and records each with version "0.0". Only seed types
/// without a record are copied, so a first run cut short is finished at the next launch. Holds the launch
/// sequence while it copies.
class InitializeStartupBundlesCommand final : public MVCCommand<> {
public:
    static constexpr std::array kSeedTypes{AssetBundleType::Shared, AssetBundleType::Managers,
                                           AssetBundleType::StoneAge, AssetBundleType::BronzeAge};
    static constexpr std::string_view kSeedVersion = "0.0";

    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    [[nodiscard]] std::vector<AssetBundleType> TypesWithoutRecord() const;
    [[nodiscard]] static engine::Routine CopySeeds(std::shared_ptr<InitializeStartupBundlesCommand> self,
                                                   std::vector<AssetBundleType> types);
    void StoreSeed(AssetBundleType type, const engine::WebRequest& read);

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IUpdateProvider> _updateProvider;
    std::shared_ptr<ContentServices> _contentServices;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
};

}  // namespace quarry

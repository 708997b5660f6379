/*
 * Hands configuration assets to an asset root and checks when they are injected. The root asks
 * each asset whether it is wanted and whether it registers by itself, and the answers decide
 * between no injection, a single one, and one per call. The data an asset receives is bound in the
 * runtime's shared binder, so it can be resolved without a binding in any game context. A keeper
 * component can also hand in a list of assets when its first frame runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkFixture.hpp"
#include "framework/implicit/IInjectableScriptableObject.hpp"
#include "framework/implicit/InjectableScriptableObjectKeeper.hpp"
#include "framework/implicit/InjectableScriptableObjectRoot.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Runtime.hpp"

namespace {

/// The game's data that an asset is given.
class PriceTable final : public engine::Object {};

/// An asset that counts its injections.
class ShopAsset final : public quarry::IInjectableScriptableObject {
public:
    explicit ShopAsset(bool registersByItself = true) : registersByItself(registersByItself) {}

    void Inject(toolkit::Injector& injector) override {
        injector.Get(prices);
        // Counted after the request, so an injection that throws while fetching prices is not
        // counted.
        ++injections;
    }
    [[nodiscard]] std::string name() const override { return "Shop"; }
    [[nodiscard]] bool requiresContext() const override { return true; }
    // Ignored on purpose of this test type: requiresContext answers true whatever is set.
    void SetRequiresContext(bool /*required*/) override {}
    [[nodiscard]] bool registeredWithContext() const override { return isRegistered; }
    // Remembers the registration, so a later hand-in of the same asset can be told from the first.
    void SetRegisteredWithContext(bool registered) override { isRegistered = registered; }
    [[nodiscard]] bool autoRegisterWithContext() const override { return registersByItself; }
    [[nodiscard]] bool shouldRegister() const override { return isWanted; }

    std::shared_ptr<PriceTable> prices;
    int injections = 0;
    bool isWanted = true;

private:
    bool registersByItself;
    bool isRegistered = false;
};

class ConfigurationAssetInjectionTest : public framework_test::FrameworkFixture {
protected:
    // Runs after the member initialisers below, so prices already points to a table and the asset
    // root already exists.
    ConfigurationAssetInjectionTest() { runtime.Get().SharedBinder()->Bind<PriceTable>().ToValue(prices); }

    std::shared_ptr<PriceTable> prices = std::make_shared<PriceTable>();
    std::shared_ptr<quarry::InjectableScriptableObjectRoot> assetRoot =
        engine.GetScene().CreateGameObject("Assets")->AddComponent<quarry::InjectableScriptableObjectRoot>();
};

TEST_F(ConfigurationAssetInjectionTest, AnAssetThatRegistersByItselfIsInjectedOnceHoweverOftenItIsHandedIn) {
    const auto shop = std::make_shared<ShopAsset>();

    assetRoot->Inject(shop);
    // The same object a second time: it is not injected again, and the log line carries its name
    // in brackets.
    assetRoot->Inject(shop);

    EXPECT_EQ(shop->injections, 1);
    EXPECT_EQ(shop->prices, prices);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                            "ScriptableObjectBinder => This scriptable object already registered with context [Shop]"));
}

TEST_F(ConfigurationAssetInjectionTest, OtherAssetsAreInjectedEachTimeAndUnwantedOnesNever) {
    // Does not register by itself, so each of the two hand-ins injects it again.
    const auto shop = std::make_shared<ShopAsset>(false);
    const auto unwanted = std::make_shared<ShopAsset>();
    // Its other flags are at their defaults, so only shouldRegister can be what keeps it from
    // being injected.
    unwanted->isWanted = false;

    assetRoot->Inject(shop);
    assetRoot->Inject(shop);
    assetRoot->Inject(unwanted);
    // A null asset has to be accepted quietly; an exception here would fail the test.
    assetRoot->Inject(nullptr);

    EXPECT_EQ(shop->injections, 2);
    EXPECT_EQ(unwanted->injections, 0);
}

TEST_F(ConfigurationAssetInjectionTest, TheAssetContextHasNoRootAndJoinsTheFirstContext) {
    const auto game = MakeRoot("GameRoot");

    assetRoot->Inject(std::make_shared<ShopAsset>());

    // An assertion that ends the test, since the next line dereferences the context.
    ASSERT_NE(assetRoot->Context(), nullptr);
    EXPECT_EQ(assetRoot->Context()->RootObject(), nullptr);
    // The fixture creates the asset object before GameRoot, yet the game's context still counts as
    // the first.
    EXPECT_EQ(toolkit::Runtime::Current().FirstContext(), game->context());
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                            "InjectableScriptableObjectRoot => Initializing InjectableScriptableObjectContext"));
}

TEST_F(ConfigurationAssetInjectionTest, TheKeeperHandsInItsInjectableAssetsOnItsFirstFrame) {
    const auto shop = std::make_shared<ShopAsset>();
    const auto keeper =
        engine.GetScene().CreateGameObject("Keeper")->AddComponent<quarry::InjectableScriptableObjectKeeper>();
    // The fields are filled after AddComponent, which works because the keeper does not read them
    // until a frame runs.
    keeper->_scriptableObjectRoot = assetRoot;
    // The price table is no injectable asset, so the keeper has to filter it out and hand in only
    // the shop.
    keeper->_scriptableObjects = {std::make_shared<PriceTable>(), shop};
    // Still zero here, which shows that adding the component and filling its list inject nothing.
    EXPECT_EQ(shop->injections, 0);

    engine.RunFrame(framework_test::kFrame);

    EXPECT_EQ(shop->injections, 1);
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Info, "InjectableScriptableObjectKeeper => Filtering scriptable objects..."));
}

}  // namespace

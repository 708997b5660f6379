/*
 * Checks how pooled items are made from bundle templates, handed out, taken back and handed out
 * again. A request names a key and a bundle type; the model keeps a pool for each such pair and
 * parents the copies under an object named after the bundle type, below PoolList. Counters on a
 * test component show which hooks ran, and child counts show whether a new copy was made. Requests
 * that cannot be met must give null and one error line.
 */
#include "model/pool/PoolListModel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/context/ContextKeys.hpp"
#include "model/ModelComponents.hpp"
#include "model/bundles/AssetBundleListModel.hpp"
#include "model/pool/GridFloor.hpp"
#include "model/support/FakeEntityView.hpp"
#include "model/support/InMemoryAssetBundle.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace quarry {
namespace {

using engine::LogLevel;
using Templates = std::map<std::string, std::string, std::less<>>;

/// A pooled item that counts how often it was handed out and taken back.
class CountingPoolItem final : public engine::Component, public pool::IPoolable {
public:
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    void OnGetFromPool() override { ++gets; }
    void OnReturnFromPool() override { ++returns; }
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }

    // Set by the pool when it makes the item; tests also set it by hand to imitate a pooled item.
    std::string poolKey;
    int gets = 0;
    int returns = 0;
};

// The registry is shared by the whole process while this runs for each test, so names already
// present are skipped. GridFloor stands for the whole set that ModelComponents registers.
void RegisterTemplateComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    if (!registry.Has("CountingPoolItem")) {
        registry.Register<CountingPoolItem>("CountingPoolItem");
    }
    if (!registry.Has("GridFloor")) {
        ModelComponents::Register(registry);
    }
}

constexpr std::string_view kCoin = R"({"name": "coin", "components": [{"type": "CountingPoolItem"}]})";

/// A game root with the pool model on it and a Shared bundle of a coin, a floor tile and a template with nothing
/// to pool; pools of other bundle types get their bundle when a test registers it.
class PoolListModelTest : public testing::Test {
protected:
    // The component types and the data file are put in place before the model is instantiated, and
    // templates can only name component types that are registered.
    PoolListModelTest() {
        RegisterTemplateComponents();
        // An empty list, so the pools in these tests come from the requests the tests make.
        resources.Write(PoolListModel::kDataPath, R"({"list": []})");
        bundles->AddAssetBundleVO(std::make_shared<testing_model::InMemoryAssetBundle>(Templates{
                                      {"coin", std::string(kCoin)},
                                      {"floor", R"({"name": "floor", "components": [
                                          {"type": "GridFloor", "ageType": 5, "configId": "floor_stone"}]})"},
                                      {"plain", R"({"name": "plain"})"},
                                  }),
                                  AssetBundleType::Shared);
        binder.Bind<engine::GameObject>().ToName(CONTEXT_VIEW).ToValue(root);
        binder.Bind<IAssetBundleListModel>().ToValue(bundles);
        model = binder.Instantiate<PoolListModel>();
    }

    std::shared_ptr<CountingPoolItem> Get(std::string_view key, AssetBundleType type = AssetBundleType::Shared) {
        return model->GetPoolItem<CountingPoolItem>(key, type);
    }
    void RegisterCoinBundle(AssetBundleType type) const {
        bundles->AddAssetBundleVO(
            std::make_shared<testing_model::InMemoryAssetBundle>(Templates{{"coin", std::string(kCoin)}}), type);
    }
    // Gives null until the first request for that bundle type has made its object.
    [[nodiscard]] engine::GameObject* PoolObject(std::string_view typeName) const {
        return root->FindChild("PoolList/" + std::string(typeName));
    }

    // The engine stands before root because root is created in its scene, and the model is
    // declared last so that it is destroyed before the binder, bundles and scene it works with.
    toolkit::ScopedRuntime runtime;
    engine::Engine engine;
    support::ResourceFolder resources;
    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    std::shared_ptr<AssetBundleListModel> bundles = std::make_shared<AssetBundleListModel>();
    toolkit::InjectionBinder binder;
    std::shared_ptr<PoolListModel> model;
};

// Two gets and one return on the same item show that the hooks run on every handover, the first
// included. The single child shows that the second request made no new copy.
TEST_F(PoolListModelTest, ReturnedItemIsHandedOutAgainAndToldEachTime) {
    const auto coin = Get("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->PoolKey(), "coin");
    model->ReleasePoolItem(coin);

    EXPECT_EQ(Get("coin"), coin);

    EXPECT_EQ(coin->gets, 2);
    EXPECT_EQ(coin->returns, 1);
    EXPECT_EQ(PoolObject("Shared")->ChildCount(), 1u);
}

// Free items form a queue: the first returned is the first out. A stack would hand out second
// before first.
TEST_F(PoolListModelTest, ItemsComeBackOutInTheOrderTheyWereReturned) {
    const auto first = Get("coin");
    const auto second = Get("coin");
    ASSERT_NE(first, second);
    model->ReleasePoolItem(first);
    model->ReleasePoolItem(second);

    EXPECT_EQ(Get("coin"), first);
    EXPECT_EQ(Get("coin"), second);
}

// If the second return queued the coin again, both owners would receive the same object. It is
// ignored instead: no hook, no log line, and the next request after the coin is taken makes a new
// copy.
TEST_F(PoolListModelTest, ItemReturnedTwiceHasOneOwnerAtATime) {
    const engine::CaptureLogSink log;
    const auto coin = Get("coin");
    model->ReleasePoolItem(coin);
    model->ReleasePoolItem(coin);

    const auto firstOwner = Get("coin");
    const auto secondOwner = Get("coin");

    EXPECT_EQ(firstOwner, coin);
    EXPECT_NE(secondOwner, coin);
    EXPECT_EQ(coin->returns, 1);
    EXPECT_EQ(log.CountOf(LogLevel::Warning) + log.CountOf(LogLevel::Error), 0u);
}

// Both items carry the key "coin", so the key alone cannot tell where a returned item belongs. The
// managers coin goes back to its own pool, and the Shared request still gets the shared coin.
TEST_F(PoolListModelTest, SameKeyInTwoBundleTypesIsTwoPools) {
    RegisterCoinBundle(AssetBundleType::Managers);
    const auto shared = Get("coin");
    model->ReleasePoolItem(shared);

    const auto managers = Get("coin", AssetBundleType::Managers);

    ASSERT_NE(managers, nullptr);
    EXPECT_NE(managers, shared);
    EXPECT_EQ(managers->gameObject().GetParent(), PoolObject("Managers"));
    model->ReleasePoolItem(managers);
    EXPECT_EQ(Get("coin"), shared);
    EXPECT_EQ(managers->returns, 1);
}

TEST_F(PoolListModelTest, PoolsStandUnderPoolListAndTakeTheirItemsBack) {
    const auto coin = Get("coin");
    const auto elsewhere = engine.GetScene().CreateGameObject("Grid");
    // Users may move a taken item anywhere in the scene; returning it must bring it back under its
    // pool's object.
    coin->gameObject().SetParent(elsewhere.get());

    model->ReleasePoolItem(coin);

    ASSERT_NE(PoolObject("Shared"), nullptr);
    EXPECT_EQ(root->FindChild("PoolList")->GetParent(), root.get());
    EXPECT_EQ(coin->gameObject().GetParent(), PoolObject("Shared"));
    EXPECT_EQ(elsewhere->ChildCount(), 0u);
}

// Covers three places where making can fail: no such template, a template without the requested
// component, and no bundle for the type. Each gives null and exactly one error line.
TEST_F(PoolListModelTest, ItemThatCannotBeMadeIsOneErrorLineAndNothing) {
    struct Case {
        const char* name;
        std::string_view key;
        AssetBundleType type;
        std::string line;
    };
    const std::array kCases{
        Case{"missing template", "boulder", AssetBundleType::Shared,
             "AssetBundleVO => Asset id not found in bundle! boulder"},
        Case{"template without the item", "plain", AssetBundleType::Shared,
             "PoolData => The template plain has no pooled CountingPoolItem; its copy is destroyed"},
        Case{"no bundle of the type", "coin", AssetBundleType::StoneAge,
             "PoolData => No StoneAge bundle is registered to make coin from"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case, so the count below covers that case alone.
        const engine::CaptureLogSink log;

        EXPECT_EQ(Get(c.key, c.type), nullptr);

        EXPECT_TRUE(log.HasLine(LogLevel::Error, c.line));
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
        // The object for the bundle type exists even after a failed request, with no child left on
        // it. For "plain" this means the useless copy is already gone.
        EXPECT_EQ(PoolObject(AssetBundleTypeName(c.type))->ChildCount(), 0u);
    }
}

// The failed first request creates the pool but does not settle its bundle; the later request
// finds the one registered in between.
TEST_F(PoolListModelTest, PoolMadeBeforeItsBundleUsesTheBundleOnceRegistered) {
    EXPECT_EQ(Get("coin", AssetBundleType::StoneAge), nullptr);
    RegisterCoinBundle(AssetBundleType::StoneAge);

    const auto coin = Get("coin", AssetBundleType::StoneAge);

    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->gameObject().GetParent(), PoolObject("StoneAge"));
}

TEST_F(PoolListModelTest, ObjectNoPoolMadeIsNotTaken) {
    const auto coin = Get("coin");
    const auto stray = engine.GetScene().CreateGameObject("stray")->AddComponent<CountingPoolItem>();
    // With the same key as a real pool, only the fact that no pool made it sets this item apart.
    stray->SetPoolKey("coin");

    model->ReleasePoolItem(stray);
    model->ReleasePoolItem(std::make_shared<testing_model::FakeEntityView>());
    model->ReleasePoolItem(nullptr);

    EXPECT_EQ(stray->returns, 0);
    EXPECT_EQ(stray->gameObject().GetParent(), nullptr);
    // The first coin is still taken and the stray was refused, so this request has to make a new
    // copy.
    const auto next = Get("coin");
    EXPECT_NE(next, stray);
    EXPECT_NE(next, coin);
}

// Making an item ahead puts it in the free queue without the get hook, hence zero gets. The
// request that follows takes it, so there is still one child.
TEST_F(PoolListModelTest, ItemMadeAheadIsFreeAndHandedOutFirst) {
    const auto made = model->CreatePoolItem<CountingPoolItem>("coin", AssetBundleType::Shared);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gets, 0);

    EXPECT_EQ(Get("coin"), made);
    EXPECT_EQ(PoolObject("Shared")->ChildCount(), 1u);
}

// The tile's own pool hooks switch its object on and off, so a free tile stays in the scene tree
// but inactive. The template's ageType 5 is read as AgeType::StoneAge.
TEST_F(PoolListModelTest, FloorTileShowsWhileTakenAndHidesWhenReturned) {
    const auto floor = model->GetPoolItem<GridFloor>("floor", AssetBundleType::Shared);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->ageType, AgeType::StoneAge);
    EXPECT_EQ(floor->configId, "floor_stone");
    EXPECT_TRUE(floor->gameObject().IsActiveSelf());

    model->ReleasePoolItem(floor);
    EXPECT_FALSE(floor->gameObject().IsActiveSelf());

    EXPECT_EQ(model->GetPoolItem<GridFloor>("floor", AssetBundleType::Shared), floor);
    EXPECT_TRUE(floor->gameObject().IsActiveSelf());
}

}  // namespace
}  // namespace quarry

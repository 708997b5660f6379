/*
 * Checks that small data assets load from JSON and that the transform asset does not keep its
 * object alive. Loading goes through nlohmann's get, so each type brings its own conversion.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.hpp"
#include "framework/utility/KEY_VariableKey.hpp"
#include "framework/utility/RD_Bool.hpp"
#include "framework/utility/RD_Float.hpp"
#include "framework/utility/RD_Int.hpp"
#include "framework/utility/RD_IntDictionary.hpp"
#include "framework/utility/RD_String.hpp"
#include "framework/utility/RD_StringDictionary.hpp"
#include "framework/utility/RD_Transform.hpp"
#include "framework/utility/RD_Vector3.hpp"

namespace {

TEST(RuntimeDataAssetTest, EachAssetReadsItsOneFieldAndKeepsItsDefaultWithoutIt) {
    EXPECT_TRUE(nlohmann::json::parse(R"({"Value": true})").get<quarry::RD_Bool>().Value);
    EXPECT_FLOAT_EQ(nlohmann::json::parse(R"({"Value": 2.5})").get<quarry::RD_Float>().Value, 2.5f);
    EXPECT_EQ(nlohmann::json::parse(R"({"Value": 7})").get<quarry::RD_Int>().Value, 7);
    EXPECT_EQ(nlohmann::json::parse(R"({"Value": "stone"})").get<quarry::RD_String>().Value, "stone");
    EXPECT_EQ(nlohmann::json::parse(R"({"Value": [1, 2, 3]})").get<quarry::RD_Vector3>().Value,
              (engine::Vector3{1, 2, 3}));
    // Single values are read from "Value", dictionaries from "List" and the variable key from
    // "_id"; a change to these names would make stored assets fall back to their defaults.
    EXPECT_EQ(nlohmann::json::parse(R"({"List": {"gold": 3}})").get<quarry::RD_IntDictionary>().List.at("gold"), 3);
    EXPECT_EQ(nlohmann::json::parse(R"({"List": {"a": "b"}})").get<quarry::RD_StringDictionary>().List.at("a"), "b");
    EXPECT_EQ(nlohmann::json::parse(R"({"_id": "gold_key"})").get<quarry::KEY_VariableKey>().ID(), "gold_key");

    // An empty object is valid input: an absent field must not throw but leave 0 or an empty
    // dictionary.
    EXPECT_EQ(nlohmann::json::object().get<quarry::RD_Int>().Value, 0);
    EXPECT_TRUE(nlohmann::json::object().get<quarry::RD_StringDictionary>().List.empty());
}

TEST(RuntimeDataAssetTest, ATransformAssetLetsGoOfItsObject) {
    engine::Engine engine;
    quarry::RD_Transform asset;
    auto camera = engine.GetScene().CreateGameObject("CameraTarget");
    asset.SetValue(camera);
    EXPECT_EQ(asset.Value(), &camera->GetTransform());

    engine.GetScene().Destroy(*camera);
    // The object is destroyed through the reference first, and then the test drops its own
    // pointer. After the frame the asset has to answer null, not the address of a transform that
    // is gone.
    camera.reset();
    engine.RunFrame(1.0f / 60.0f);

    EXPECT_EQ(asset.Value(), nullptr);
}

}  // namespace

/*
 * Checks that a bundle wrapper stops giving templates once it is unloaded, while templates and
 * objects taken from it earlier keep working. The helper writes a one-template bundle to memory
 * and reads it back, so no bundle file is needed. The test then loads, instantiates, unloads and
 * loads again, once with each value of the unload flag.
 */
#include "model/bundles/ContentAssetBundle.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/bundles/ContentBundleReader.hpp"
#include "engine/bundles/ContentBundleWriter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace {

std::shared_ptr<engine::ContentBundle> SharedBundle() {
    engine::ContentBundleWriter writer(static_cast<int>(quarry::AssetBundleType::Shared), "shared", "3");
    writer.AddTemplate("miner level 1", {{"name", "miner level 1"}, {"children", {{{"name", "Pick"}}}}});
    const std::string text = writer.Write();
    // The span only views the local text, which lives until the read has returned.
    return engine::ContentBundleReader(static_cast<int>(quarry::AssetBundleType::Shared),
                                       engine::ComponentRegistry::Shared())
        .Read(std::as_bytes(std::span(text.data(), text.size())), "shared");
}

TEST(ContentAssetBundleTest, GivesNoTemplateAfterEitherUnloadWhileEarlierOnesStayWhole) {
    for (const bool unloadAllLoadedObjects : {false, true}) {
        SCOPED_TRACE(unloadAllLoadedObjects);
        engine::Engine engine;
        quarry::ContentAssetBundle bundle(SharedBundle());
        const auto miner = bundle.LoadTemplate("miner level 1");
        ASSERT_TRUE(miner);
        EXPECT_FALSE(bundle.LoadTemplate("miner level 2"));
        const auto placed = miner->Instantiate();

        bundle.Unload(unloadAllLoadedObjects);
        // A frame runs before the checks, so they also see whatever the engine puts off until its
        // next frame.
        engine.RunFrame(1.0f / 60.0f);

        EXPECT_FALSE(bundle.LoadTemplate("miner level 1"));
        EXPECT_FALSE(bundle.Bundle());
        EXPECT_TRUE(placed->FindChild("Pick"));
        EXPECT_TRUE(miner->Instantiate()->FindChild("Pick"));
        bundle.Unload(unloadAllLoadedObjects);  // a second unload finds nothing to do
    }
}

}  // namespace

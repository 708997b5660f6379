/*
 * Compares the shipped seed bundles with the game's configuration. SeedNameRule walks the
 * configuration once and collects, for each bundle, the template names that will be asked for,
 * noting names asked for twice. The first test loads the bundle files and looks up the collected
 * names in them; the second feeds the rule a small hand-made configuration to pin down what counts
 * as a clash.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "startup/StartupComponents.hpp"

namespace {

using quarry::AssetBundleType;

/// The templates a seed bundle must hold: key -> the configuration entry that asks for it.
using SeedNames = std::map<AssetBundleType, std::map<std::string, std::string>>;

// The lambda takes unsigned char because tolower is undefined for negative char values. In the
// default C locale only A to Z change, so "Stone Gate" becomes "stone gate".
std::string AsciiLowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Which template name each configured entity asks its bundle for: agents in the shared bundle, stations,
/// resources, gates and forges in their age's bundle, all by their name in ASCII lower case (blanks kept); decor
/// by its name as written and floor tiles by their configuration id, in their age's bundle. Two entries asking
/// one bundle for one name are clashes.
class SeedNameRule {
public:
    // A list that is null adds nothing, so a partly filled configuration works. The order of the
    // calls matters for the clash texts: the entry added first is named first.
    explicit SeedNameRule(const quarry::ConfigDataSet& config) {
        if (config.agents) {
            // The entity is ignored on purpose: an agent goes to the shared bundle whatever its
            // age.
            AddAll(
                *config.agents, [](auto&) { return AssetBundleType::Shared; }, true);
        }
        AddAgeTyped(config.stations);
        AddAgeTyped(config.resources);
        AddAgeTyped(config.gates);
        AddAgeTyped(config.forges);
        if (config.environment) {
            AddAll(*config.environment, AgeBundle, false);
        }
        // The pickups, the collect effect and the coin fly's icons, asked for by fixed keys.
        for (const char* key : {"CoinItem", "ElixirItem", "coin_collect", "soft_currency_icon", "elixir_currency_icon",
                                "diamond_currency_icon"}) {
            Add(AssetBundleType::Shared, key, "the game's own key");
        }
        // Without level data the loop runs over an empty list of the same type. The conditional
        // yields a temporary, which the range-based loop keeps alive until it ends.
        for (const auto& scene : config.levels ? config.levels->list : decltype(config.levels->list){}) {
            for (const auto& level : scene->levelList) {
                for (const quarry::LevelGridFloorData& floor : level->floorDataList) {
                    // Add compares bundle and key alone, so a floor id repeated within one age,
                    // even on another level, is recorded as a clash.
                    Add(static_cast<AssetBundleType>(floor.ageType), floor.configID, "floor " + floor.configID);
                }
            }
        }
    }

    [[nodiscard]] const SeedNames& Names() const { return names; }
    [[nodiscard]] const std::vector<std::string>& Clashes() const { return clashes; }

private:
    // The cast needs the age types to have the same numbers as their bundle types; a change to
    // either enumeration must keep them in step.
    static AssetBundleType AgeBundle(const quarry::EntityConfigVO& entity) {
        return static_cast<AssetBundleType>(entity.ageType);
    }

    template <typename List>
    void AddAgeTyped(const std::shared_ptr<List>& list) {
        if (list) {
            AddAll(*list, AgeBundle, true);
        }
    }

    template <typename List, typename BundleOf>
    void AddAll(const List& list, BundleOf bundleOf, bool isLowerCased) {
        // The key is what the bundle is searched for, while the configuration id only serves to
        // name the entry in messages.
        for (const auto& entity : list.dict.Values()) {
            Add(bundleOf(*entity), isLowerCased ? AsciiLowerCase(entity->name) : entity->name, entity->configId);
        }
    }

    void Add(AssetBundleType bundle, const std::string& key, const std::string& source) {
        // emplace leaves an existing entry untouched, so found points to the first source. A third
        // entry with the same key is therefore reported against the first, not the second.
        const auto [found, isNew] = names[bundle].emplace(key, source);
        if (!isNew) {
            clashes.push_back(std::string(quarry::AssetBundleTypeName(bundle)) + ": \"" + key + "\" from " +
                              found->second + " and " + source);
        }
    }

    SeedNames names;
    std::vector<std::string> clashes;
};

// For StoneAge the path ends in assetbundles/android/stoneage; the last part is also the name the
// loaded bundle must report.
std::filesystem::path SeedPath(AssetBundleType type) {
    return std::filesystem::path(QUARRY_CONTENT_DIR) / "assetbundles" / "android" /
           AsciiLowerCase(std::string(quarry::AssetBundleTypeName(type)));
}

engine::ComponentRegistry GameTypes() {
    engine::ComponentRegistry registry;
    registry.RegisterEngineComponents();
    quarry::StartupComponents::Register(registry);
    return registry;
}

TEST(SeedBundlesTest, EachSeedLoadsWithItsTypeAndHoldsEveryConfiguredName) {
    const SeedNameRule rule(quarry::ConfigDataSet::LoadAll());
    EXPECT_THAT(rule.Clashes(), testing::IsEmpty());
    const engine::ComponentRegistry registry = GameTypes();
    // Names collected for a bundle type that is not listed here are not looked up, so a new seed
    // bundle has to be added to this list.
    for (const AssetBundleType type :
         {AssetBundleType::Shared, AssetBundleType::Managers, AssetBundleType::StoneAge, AssetBundleType::BronzeAge}) {
        SCOPED_TRACE(quarry::AssetBundleTypeName(type));
        // A fresh sink for each bundle, created before the load, so a logged line is charged to
        // the bundle that caused it.
        const engine::CaptureLogSink log;
        const auto bundle = engine::ContentBundle::LoadFromFile(SeedPath(type), static_cast<int>(type), registry);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->Type(), static_cast<int>(type));
        EXPECT_EQ(bundle->Name(), SeedPath(type).filename().string());
        const auto found = rule.Names().find(type);
        // A bundle that no entry asks for has no map in the rule; the empty one leaves just its
        // load, type, name and log to be checked.
        for (const auto& [key, source] :
             found == rule.Names().end() ? std::map<std::string, std::string>{} : found->second) {
            EXPECT_TRUE(bundle->FindTemplate(key)) << "\"" << key << "\" for " << source;
        }
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(SeedBundlesTest, TwoNamesGivingOneKeyInABundleClash) {
    // The lists not set here stay null and are skipped. The fixed keys still go to the shared
    // bundle, where they meet none of these names.
    quarry::ConfigDataSet config;
    config.stations = std::make_shared<quarry::CD_StationDataList>();
    config.stations->Add("Workshop", quarry::AgeType::StoneAge);
    config.stations->Add("WORKSHOP", quarry::AgeType::StoneAge);
    config.stations->Add("workshop", quarry::AgeType::BronzeAge);  // another bundle: no clash
    config.gates = std::make_shared<quarry::CD_GateDataList>();
    config.gates->Add("Stone Gate", quarry::AgeType::StoneAge);
    config.resources = std::make_shared<quarry::CD_ResourcesDataList>();
    // Filled after the gates, yet the rule reads resources before gates, so "stone gate" comes
    // first in the expected text.
    config.resources->Add("stone gate", quarry::AgeType::StoneAge);

    const SeedNameRule rule(config);

    // "Workshop" and "WORKSHOP" both become "workshop" in one bundle and clash; the BronzeAge
    // "workshop" does not. A gate and a resource clash as well, since a bundle has one set of keys
    // for all kinds of entity.
    EXPECT_THAT(rule.Clashes(), testing::ElementsAre("StoneAge: \"workshop\" from Workshop and WORKSHOP",
                                                     "StoneAge: \"stone gate\" from stone gate and Stone Gate"));
}

}  // namespace

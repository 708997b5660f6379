/*
 * Checks how a station is put together from its configuration and saved record, and how it behaves
 * afterwards. Station type and card type select the earning and price properties, which may both
 * be absent, while a duration is present in every tested combination. The saved card id decides
 * whether the station starts automated. Later calls upgrade the level, assign a manager card or
 * activate the station, and their effects are read from the station, its properties and the fake
 * view it shares with the fixture.
 */
#include "model/runtime/StationRuntimeVO.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "model/config/StationConfigVO.hpp"
#include "model/properties/StationArtCommonPrice.hpp"
#include "model/properties/StationCommonRareEarning.hpp"
#include "model/properties/StationDuration.hpp"
#include "model/properties/StationProductionCommonPrice.hpp"
#include "model/properties/StationScienceCommonPrice.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/support/FakeEntityView.hpp"
#include "model/views/ISelectable.hpp"

namespace quarry {
namespace {

/// The class of a property, or nothing.
const std::type_info* ClassOf(const EarnablePropertyBase* property) {
    // Dereferencing a null pointer inside `typeid` throws `std::bad_typeid`, so null is handled
    // first. For a real object the result is its actual class, not `EarnablePropertyBase`.
    return property != nullptr ? &typeid(*property) : nullptr;
}

class StationRuntimeVOTest : public testing::Test {
protected:
    /// A station placed from its configuration and a saved record read from `savedJson`.
    std::shared_ptr<StationRuntimeVO> PlacedStation(StationType stationType, CardType cardType,
                                                    const nlohmann::json& savedJson = nlohmann::json::object(),
                                                    std::int32_t level = 1) {
        StationConfigVO config;
        config.name = "Stone Kitchen";
        config.SetStationType(stationType);
        config.SetCardType(cardType);
        config.SetEarningValue(12.5);
        config.SetPriceValue(80.0);
        config.SetDurationValue(2.5f);
        PlayerStationData saved;
        // Reads the JSON through the record's own conversion, so the tests cover the saved key
        // names as well. The default is an empty object, which stands for a record with nothing
        // saved.
        from_json(savedJson, saved);
        auto station = std::make_shared<StationRuntimeVO>();
        station->Initialize(level, config, view, saved, 0);
        return station;
    }

    std::shared_ptr<testing_model::FakeEntityView> view = std::make_shared<testing_model::FakeEntityView>();
};

TEST_F(StationRuntimeVOTest, StationAndCardTypeChooseEarningAndPriceAndEveryStationHasATickLength) {
    struct Case {
        const char* name;
        StationType stationType;
        CardType cardType;
        // Null in this field or the next means that the station must have no such property.
        const std::type_info* earning;
        const std::type_info* price;
    };
    const std::type_info* const earns = &typeid(StationCommonRareEarning);
    // Production earns with common and rare cards but not with epic, legendary or prof, and food
    // earns with neither card tried. Art and science get `StationCommonRareEarning` even with
    // legendary and epic cards, so the class name does not limit the card types it serves.
    const std::array kCases{
        Case{"art, legendary", StationType::Art, CardType::Legendary, earns, &typeid(StationArtCommonPrice)},
        Case{"science, epic", StationType::Science, CardType::Epic, earns, &typeid(StationScienceCommonPrice)},
        Case{"production, common", StationType::Production, CardType::Common, earns,
             &typeid(StationProductionCommonPrice)},
        Case{"production, rare", StationType::Production, CardType::Rare, earns, &typeid(StationProductionCommonPrice)},
        Case{"production, epic", StationType::Production, CardType::Epic, nullptr, nullptr},
        Case{"production, legendary", StationType::Production, CardType::Legendary, nullptr, nullptr},
        Case{"production, prof", StationType::Production, CardType::Prof, nullptr, nullptr},
        Case{"food, common", StationType::Food, CardType::Common, nullptr, nullptr},
        Case{"food, rare", StationType::Food, CardType::Rare, nullptr, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto station = PlacedStation(c.stationType, c.cardType);

        EXPECT_EQ(ClassOf(station->Earning().get()), c.earning);
        EXPECT_EQ(ClassOf(station->Price().get()), c.price);
        // Checked for every row, including those without earning and price: the tick length does
        // not depend on the card type.
        EXPECT_EQ(ClassOf(station->Duration().get()), &typeid(StationDuration));
        EXPECT_EQ(station->StationType(), c.stationType);
        EXPECT_EQ(station->CardType(), c.cardType);
        // The cast gives null for rows that earn nothing. For the rest, the earning must carry the
        // station's own types, since one class serves several combinations.
        if (const auto earning = std::dynamic_pointer_cast<StationCommonRareEarning>(station->Earning())) {
            EXPECT_EQ(earning->StationType(), c.stationType);
            EXPECT_EQ(earning->CardType(), c.cardType);
        }
    }
}

TEST_F(StationRuntimeVOTest, OnlyASavedCardIdAutomatesTheStation) {
    struct Case {
        const char* name;
        nlohmann::json saved;
        bool automated;
    };
    // An absent key and a JSON null are separate inputs to the record's reader, and both must load
    // without error and leave the station manual.
    const std::array kCases{
        Case{"no card id saved", nlohmann::json::object(), false},
        Case{"null card id", {{"CardConfigId", nullptr}}, false},
        Case{"empty card id", {{"CardConfigId", ""}}, false},
        Case{"a card id", {{"CardConfigId", "manager_bronze"}}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto station = PlacedStation(StationType::Art, CardType::Common, c.saved);

        EXPECT_EQ(station->Automated(), c.automated);
        EXPECT_EQ(station->CardConfigId(), c.automated ? "manager_bronze" : "");
    }
}

TEST_F(StationRuntimeVOTest, InitializationGivesTheViewItsLevelAndTakesTheConfiguredName) {
    const auto station = PlacedStation(StationType::Science, CardType::Rare, nlohmann::json::object(), 4);

    EXPECT_EQ(station->EntityLevel(), 4);
    EXPECT_EQ(view->level, 4);
    EXPECT_EQ(station->Name(), "Stone Kitchen");
    EXPECT_EQ(station->EntityType(), EntityType::Station);
    // Asking for an interface returns the same view object, seen through that interface.
    // `FakeEntityView` does not list `ISelectable` among its bases, so the next request gives null
    // instead of failing.
    EXPECT_EQ(station->GetEntityView<IStationView>(), view);
    EXPECT_EQ(station->GetEntityView<ISelectable>(), nullptr);
}

TEST_F(StationRuntimeVOTest, UpgradeRaisesStationPropertiesAndViewTogether) {
    const auto station = PlacedStation(StationType::Art, CardType::Common, nlohmann::json::object(), 2);

    // Adds three levels to the two it has. The fake view stores the number it is given, so a
    // station passing on the step would leave it at 3, not 5.
    station->UpgradeLevel(3);

    EXPECT_EQ(station->EntityLevel(), 5);
    EXPECT_EQ(station->Earning()->Level(), 5);
    EXPECT_EQ(station->Duration()->Level(), 5);
    EXPECT_EQ(station->Price()->Level(), 5);
    EXPECT_EQ(view->level, 5);
    // The earning grows with the level: 12.5 × 5 = 62.5.
    EXPECT_EQ(station->Earning()->Get(), 62.5);
}

TEST_F(StationRuntimeVOTest, StationThatEarnsNothingStillLevels) {
    const auto station = PlacedStation(StationType::Food, CardType::Common, nlohmann::json::object(), 2);

    // Earning and price are null here, so the upgrade has to pass over them and still raise the
    // duration, the station and the view.
    station->UpgradeLevel(3);

    EXPECT_EQ(station->EntityLevel(), 5);
    EXPECT_EQ(station->Duration()->Level(), 5);
    EXPECT_EQ(view->level, 5);
    EXPECT_EQ(station->Earning(), nullptr);
    EXPECT_EQ(station->Price(), nullptr);
}

TEST_F(StationRuntimeVOTest, ManagerCardAutomatesTheStation) {
    const auto station = PlacedStation(StationType::Production, CardType::Common);
    // Establishes that the station starts manual, so that the card set next is what automates it.
    // The same call on a forge leaves its automation unchanged.
    ASSERT_FALSE(station->Automated());

    station->SetCardConfigId("manager_stone");

    EXPECT_TRUE(station->Automated());
    EXPECT_EQ(station->CardConfigId(), "manager_stone");
}

TEST_F(StationRuntimeVOTest, ActivationStartsTheTickOver) {
    const auto station = PlacedStation(StationType::Production, CardType::Rare);
    // Starts partway through the 2.5 tick, because a fresh progress of 0 would hide whether
    // `Activate` resets it.
    station->Duration()->SetProgress(1.75f);

    station->Activate();

    EXPECT_EQ(station->Duration()->Progress(), 0.0f);
}

}  // namespace
}  // namespace quarry

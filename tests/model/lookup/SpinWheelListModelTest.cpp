/*
 * Covers looking up spin-wheel gifts by position, by id and at random, with the random source
 * replaced by one whose answer is fixed. SetUp writes three gifts first and then builds the model
 * through an injection binder, which supplies the source. The fixture keeps its own pointer to
 * that source, so a test can compare the drawn gift with the fixed position and also read back the
 * range the model asked for.
 */
#include "model/lookup/SpinWheelListModel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/log/CaptureLogSink.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/InjectionException.hpp"

namespace quarry {
namespace {

/// Answers every range request with one fixed position and remembers the range asked for.
class FixedRandomSource : public engine::RandomSource {
public:
    explicit FixedRandomSource(int position) : RandomSource(0), position(position) {}

    int Range(int minInclusive, int maxExclusive) override {
        askedMin = minInclusive;
        askedMax = maxExclusive;
        return position;
    }

    int position;
    // Stays at -1 until Range is called, so a draw that did not ask the source would fail the
    // check against 0 and 3.
    int askedMin = -1;
    int askedMax = -1;
};

/// A model injected with the random source, its gifts loaded.
std::shared_ptr<SpinWheelListModel> ModelDrawingFrom(std::shared_ptr<engine::RandomSource> random) {
    toolkit::InjectionBinder binder;
    binder.Bind<engine::RandomSource>().ToValue(std::move(random));
    return binder.Instantiate<SpinWheelListModel>();
}

// Two gifts share the id "skip" with rewards 5 and 15, which tells a first match from a last one.
constexpr std::string_view kGifts = R"({"list": [
    {"configId": "skip", "giftType": 0, "sprite": "s", "rewardValue": 5, "probabilty": 0},
    {"configId": "diamonds", "giftType": 1, "sprite": "d", "rewardValue": 10, "probabilty": 30},
    {"configId": "skip", "giftType": 0, "sprite": "s", "rewardValue": 15, "probabilty": 60}]})";

class SpinWheelListModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write(SpinWheelListModel::kDataPath, kGifts);
        model = ModelDrawingFrom(random);
    }

    support::ResourceFolder folder;
    std::shared_ptr<FixedRandomSource> random = std::make_shared<FixedRandomSource>(2);
    std::shared_ptr<SpinWheelListModel> model;
};

TEST_F(SpinWheelListModelTest, GiftsByPositionAndByFirstMatchingId) {
    ASSERT_EQ(model->GetSpinWheelConfigVOList().size(), 3u);
    EXPECT_EQ(model->GetSpinWheelConfigVO(1)->configId, "diamonds");
    EXPECT_EQ(model->GetSpinWheelConfigVO(2)->rewardValue, 15);
    EXPECT_EQ(model->GetSpinWheelConfigVO("skip")->rewardValue, 5);
    EXPECT_EQ(model->GetSpinWheelConfigVO("unknown"), nullptr);
}

TEST_F(SpinWheelListModelTest, PositionOutsideTheListGivesNothingAndAnError) {
    // The valid positions are 0 to 2, so -1 and 3 are the nearest ones outside on either side.
    for (const int index : {-1, 3}) {
        SCOPED_TRACE(index);
        engine::CaptureLogSink log;

        EXPECT_EQ(model->GetSpinWheelConfigVO(index), nullptr);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                                "CD_SpinWheelDataList => no gift at position " + std::to_string(index) + " of 3"));
    }
}

TEST_F(SpinWheelListModelTest, RandomGiftIsDrawnUniformlyOverEveryPosition) {
    const auto gift = model->GetRandomSpinWheelConfigVO();

    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift, model->GetSpinWheelConfigVO(2));
    EXPECT_EQ(random->askedMin, 0);
    // The upper bound is exclusive: 3 gives the positions 0, 1 and 2. The probabilities 0, 30 and
    // 60 in the data do not enter into the range.
    EXPECT_EQ(random->askedMax, 3);
}

// A suite of its own, because the fixture would load three gifts here.
TEST(SpinWheelListModelEmptyTest, RandomGiftFromNoGiftsIsAnError) {
    support::ResourceFolder folder;
    folder.Write(SpinWheelListModel::kDataPath, R"({"list": []})");
    const auto model = ModelDrawingFrom(std::make_shared<FixedRandomSource>(0));
    engine::CaptureLogSink log;

    EXPECT_EQ(model->GetRandomSpinWheelConfigVO(), nullptr);
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "SpinWheelListModel => there are no spin-wheel gifts to draw from"));
}

TEST(SpinWheelListModelSourceTest, WithoutARandomSourceBoundTheModelIsNotMade) {
    toolkit::InjectionBinder binder;
    try {
        static_cast<void>(binder.Instantiate<SpinWheelListModel>());
        // Reached only if Instantiate returns; the expected path is the exception below.
        FAIL() << "made without a random source";
    } catch (const toolkit::InjectionException& error) {
        EXPECT_EQ(error.Type(), toolkit::InjectionExceptionType::NullBinding);
    }
}

}  // namespace
}  // namespace quarry

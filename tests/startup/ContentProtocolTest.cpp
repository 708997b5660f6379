/*
 * Pins down the text exchanged with the content server: the fetch body, the download address and
 * the answers that are accepted, along with the cache path for each platform. The tests compare
 * strings built from a fake device and fixed values, so no launch and no running server are
 * needed. Expected texts are written out in full, so a change in key order, spacing or escaping
 * fails here.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "model/bundles/LoadedAssetBundleData.hpp"
#include "startup/ContentDeliveryFixture.hpp"
#include "startup/content/AssetBundleApiUtils.hpp"
#include "startup/content/AssetBundleFetchData.hpp"
#include "startup/content/AssetBundleFetchResult.hpp"
#include "startup/content/AssetBundleUtils.hpp"
#include "startup/content/ContentServerSetting.hpp"

namespace quarry {
namespace {

using testing_content::FakeDevice;

// The body name and the path folder are separate fields because they can differ: Linux reports
// "none" but shares the "android" folder.
struct PlatformCase {
    std::string_view name;
    engine::RuntimePlatform platform;
    std::string_view bodyPlatform;
    std::string_view pathPart;
};

constexpr std::array kPlatforms{
    PlatformCase{"android", engine::RuntimePlatform::Android, "android", "android"},
    PlatformCase{"iphone", engine::RuntimePlatform::IPhone, "ios", "ios"},
    PlatformCase{"windows", engine::RuntimePlatform::WindowsDesktop, "windows", "windows"},
    PlatformCase{"mac", engine::RuntimePlatform::MacDesktop, "macos", "macos"},
    PlatformCase{"linux is other", engine::RuntimePlatform::Linux, "none", "android"},
};

TEST(ContentProtocolTest, EveryPlatformHasItsBodyNameAndItsCachePath) {
    for (const PlatformCase& c : kPlatforms) {
        SCOPED_TRACE(c.name);
        FakeDevice device;
        // The platform must be set before the body is built from the device.
        device.platform = c.platform;
        AssetBundleFetchData body(device, GameWorkspace::Production);

        EXPECT_EQ(body.Platform(), c.bodyPlatform);
        EXPECT_EQ(AssetBundleUtils::RelativePath(device, AssetBundleType::AncientEgyptAge),
                  "assetbundles/" + std::string(c.pathPart) + "/ancientegyptage");
    }
}

TEST(ContentProtocolTest, TheFetchBodyIsCompactOrderedAndWritesEnumsAsNumbers) {
    FakeDevice device;
    AssetBundleFetchData body =
        AssetBundleFetchData::Make(device, GameWorkspace::Production,
                                   {std::make_shared<LoadedAssetBundleData>("0.0", AssetBundleType::Shared),
                                    std::make_shared<LoadedAssetBundleData>("3.1", AssetBundleType::ironAge)});

    // Compared as one string, so the order of keys and the absence of spaces are part of the
    // check. Shared is written as 1 and ironAge as 15, in the order the list was given.
    EXPECT_EQ(body.ConvertToJson(),
              R"({"asset_bundle_list":[{"version":"0.0","bundle_type":1},{"version":"3.1","bundle_type":15}],)"
              R"("app_version":"9.8.7","platform":"none","workspace":"production"})");
    // Without a workspace argument the body falls back to development.
    EXPECT_EQ(AssetBundleFetchData(device).Workspace(), "development");
}

TEST(ContentProtocolTest, NoIdCanChangeTheDownloadQuery) {
    const ContentServerSetting server("http://127.0.0.1:1");
    // Letters, digits and the marks - _ . ~ need no escaping in a query, so this id must come
    // through unchanged.
    EXPECT_EQ(AssetBundleApiUtils::GetDownloadURL(server, GameWorkspace::Development, "stone-1_a.b~"),
              "http://127.0.0.1:1/assetBundle/download/?workspace=development&asset_bundle_id=stone-1_a.b~");
    // Unescaped, the & would end the id and "workspace=x" would become a second workspace
    // parameter, while # would cut off the rest. So & becomes %26, = %3D, # %23, / %2F, the space
    // %20 and % itself %25; the dots stay.
    EXPECT_EQ(AssetBundleApiUtils::GetDownloadURL(server, GameWorkspace::Production, "a&workspace=x#/.. %"),
              "http://127.0.0.1:1/assetBundle/download/?workspace=production&asset_bundle_id="
              "a%26workspace%3Dx%23%2F..%20%25");
}

struct AnswerCase {
    std::string_view name;
    std::string answer;
    bool isTaken;
};

// The entry is pasted in as raw JSON, so it may be several entries joined by commas or something
// that is no object, such as 5.
std::string Answer(std::string_view entry) {
    return R"({"message":"ok","data":[)" + std::string(entry) + "]}";
}

// One bad entry must refuse the entire answer, even after a good one. The length cases sit on both
// sides of each limit: an id of 128 bytes passes and 129 fails, a version of 64 passes and 65
// fails. In these raw strings \r\n and \t are JSON escapes, so the text is valid JSON and the
// refusal is for the control characters. Types 0, 3 and 99 are refused although they are whole
// numbers, while 5.0 counts as 5.
TEST(ContentProtocolTest, AnAnswerIsTakenWholeOrRefusedWhole) {
    const std::string good = R"({"id":"s","bundle_type":5,"bundle_version":"1.0"})";
    const std::vector<AnswerCase> cases{
        {"good", Answer(good), true},
        {"no entries, no message", R"({"data":[]})", true},
        {"type written as 5.0", Answer(R"({"id":"s","bundle_type":5.0,"bundle_version":"1"})"), true},
        {"id of 128 bytes", Answer(R"({"id":")" + std::string(128, 'i') + R"(","bundle_type":1,"bundle_version":"1"})"),
         true},
        {"version of 64", Answer(R"({"id":"s","bundle_type":1,"bundle_version":")" + std::string(64, 'v') + "\"}"),
         true},
        {"not json", "ok", false},
        {"an array", "[]", false},
        {"data null", R"({"data":null})", false},
        {"no data", R"({"message":"ok"})", false},
        {"entry not an object", Answer("5"), false},
        {"good then bad", Answer(good + R"(,{"id":"s","bundle_type":99,"bundle_version":"1"})"), false},
        {"type 5.5", Answer(R"({"id":"s","bundle_type":5.5,"bundle_version":"1"})"), false},
        {"type 0", Answer(R"({"id":"s","bundle_type":0,"bundle_version":"1"})"), false},
        {"type 3", Answer(R"({"id":"s","bundle_type":3,"bundle_version":"1"})"), false},
        {"type as text", Answer(R"({"id":"s","bundle_type":"StoneAge","bundle_version":"1"})"), false},
        {"type missing", Answer(R"({"id":"s","bundle_version":"1"})"), false},
        {"empty id", Answer(R"({"id":"","bundle_type":1,"bundle_version":"1"})"), false},
        {"id of 129 bytes", Answer(R"({"id":")" + std::string(129, 'i') + R"(","bundle_type":1,"bundle_version":"1"})"),
         false},
        {"id with CR LF", Answer(R"({"id":"s\r\nX: y","bundle_type":1,"bundle_version":"1"})"), false},
        {"id a number", Answer(R"({"id":12,"bundle_type":1,"bundle_version":"1"})"), false},
        {"empty version", Answer(R"({"id":"s","bundle_type":1,"bundle_version":""})"), false},
        {"version of 65", Answer(R"({"id":"s","bundle_type":1,"bundle_version":")" + std::string(65, 'v') + "\"}"),
         false},
        {"version with a tab", Answer(R"({"id":"s","bundle_type":1,"bundle_version":"1\t2"})"), false},
        {"version a number", Answer(R"({"id":"s","bundle_type":1,"bundle_version":3.5})"), false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so that a reason left from an earlier refusal cannot fail the check
        // on an accepted answer.
        std::string why;
        const auto result = AssetBundleFetchResult::Read(c.answer, why);
        EXPECT_EQ(result != nullptr, c.isTaken) << why;
        // A refusal must give a reason and an accepted answer must leave it empty, so callers can
        // log the text as it is.
        EXPECT_EQ(why.empty(), c.isTaken);
    }
    std::string why;
    const auto read = AssetBundleFetchResult::Read(Answer(R"({"id":"s","bundle_type":5.0,"bundle_version":"1"})"), why);
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_TRUE(read);
    // Checks the value as well as the acceptance: 5.0 must end up as StoneAge, number 5.
    EXPECT_EQ(read->data.at(0)->bundle_type, AssetBundleType::StoneAge);
}

}  // namespace
}  // namespace quarry

/*
 * Checks Files on a real temporary folder that holds a writable data folder and a read-only
 * shipped one. The tests call Files, then read the disk back with plain streams and directory
 * listings, so the result is not judged by the class under test. A writer that fails on request
 * stands in for a full disk or a failed flush. The captured log is part of the contract:
 * successful calls leave it empty and each refused or failed call adds one line.
 */
#include "engine/files/Files.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PosixFileWriter.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

// The result only points into the text, so the text must outlive it. The callers pass string
// literals, which do.
std::span<const std::byte> BytesOf(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

std::string ReadText(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string, not as an error.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted to make them comparable
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

/// Lets the disk take the first `acceptedBytes` bytes, then fails like a full disk; or fails the flush.
class FailingWriter final : public engine::IFileWriter {
public:
    FailingWriter(std::size_t acceptedBytes, bool failSync) : acceptedBytes(acceptedBytes), failSync(failSync) {}

    bool WriteAll(int descriptor, std::span<const std::byte> bytes) override {
        // With 4 bytes accepted and 25 given, the first 4 really reach the disk and the call then
        // fails, which leaves a partly written file for Replace to clean up.
        const std::size_t taken = std::min(acceptedBytes, bytes.size());
        if (!disk.WriteAll(descriptor, bytes.first(taken))) {
            return false;
        }
        // The allowance is used up across calls, so it makes no difference whether the caller
        // writes in one piece or several.
        acceptedBytes -= taken;
        if (taken < bytes.size()) {
            // Set after the real write, which could itself change errno, so the caller finds the
            // disk-full reason.
            errno = ENOSPC;
            return false;
        }
        return true;
    }
    bool Sync(int descriptor) override {
        // By now the bytes were taken without complaint, so this covers a failure that shows up
        // only at the flush.
        if (failSync) {
            errno = EIO;
            return false;
        }
        return disk.Sync(descriptor);
    }

private:
    engine::PosixFileWriter disk;
    std::size_t acceptedBytes;
    bool failSync;
};

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(shipped);
    }

    support::TempFolder folder;
    // Built from the folder above, so the folder must stay declared before this path and the next.
    std::filesystem::path data = folder.Path() / "data";
    std::filesystem::path shipped = folder.Path() / "shipped";
    engine::CaptureLogSink log;
};

TEST_F(FilesTest, ReplaceWritesANewFileAndReplacesAnOldOneLeavingNothingBeside) {
    const engine::Files files(data, shipped);
    const std::filesystem::path target = files.DataPath("cache");

    EXPECT_TRUE(files.Replace(target, BytesOf("first")));
    EXPECT_TRUE(files.Replace(target, BytesOf("second, longer")));

    EXPECT_EQ(ReadText(target), "second, longer");
    // The cache file alone in the folder shows that no temporary file stayed behind after either
    // call.
    EXPECT_THAT(NamesIn(data), ElementsAre("cache"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, ReplaceFailingPartWayKeepsTheOldBytesAndNoTemporary) {
    struct Case {
        std::string_view name;
        std::size_t acceptedBytes;
        bool failSync;
    };
    // The new text has 25 bytes. Limits of 0 and 4 therefore fail in WriteAll, while 1000 lets the
    // whole text through so that Sync is what fails.
    constexpr std::array kCases{
        Case{"disk full before the first byte", 0, false},
        Case{"disk full half-way", 4, false},
        Case{"flush fails after every byte", 1000, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The fixture and its log are shared by all three cases, and each case expects exactly one
        // entry.
        log.Clear();
        const engine::Files files(data, shipped, std::make_shared<FailingWriter>(c.acceptedBytes, c.failSync));
        const std::filesystem::path target = files.DataPath("save");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Replace looks at it.
        std::ofstream(target, std::ios::binary) << "old bytes";

        EXPECT_FALSE(files.Replace(target, BytesOf("new bytes that do not fit")));

        EXPECT_EQ(ReadText(target), "old bytes");
        EXPECT_THAT(NamesIn(data), ElementsAre("save"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_THAT(log.Entries()[0].Line(), testing::HasSubstr("keeps its old bytes"));
    }
}

TEST_F(FilesTest, ReplaceIntoAMissingFolderFailsWithoutCreatingIt) {
    const engine::Files files(data, shipped);

    EXPECT_FALSE(files.Replace(data / "absent" / "cache", BytesOf("bytes")));

    // A failed write must not leave the parent folder behind as a side effect.
    EXPECT_FALSE(files.Exists(data / "absent"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(FilesTest, ShippedFolderRefusesEveryWriteEvenThroughDots) {
    const engine::Files files(data, shipped);
    const std::filesystem::path seed = shipped / "seed";
    std::ofstream(seed, std::ios::binary) << "seed bytes";
    // Begins with the data folder but leads to the seed file in the shipped one. A check that
    // merely compared the start of the path would let it through.
    const std::filesystem::path sneaky = data / ".." / "shipped" / "seed";

    EXPECT_FALSE(files.Replace(sneaky, BytesOf("overwritten")));
    EXPECT_FALSE(files.Remove(seed));
    EXPECT_FALSE(files.CreateFolders(shipped / "new"));
    // The source does not exist either, but the shipped target alone is reason enough to refuse.
    EXPECT_FALSE(files.RenameOver(files.DataPath("anything"), seed));

    EXPECT_EQ(ReadText(seed), "seed bytes");
    EXPECT_THAT(NamesIn(shipped), ElementsAre("seed"));
    // One error for each of the four refused calls.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 4u);
    EXPECT_THAT(log.Entries()[0].Line(), testing::HasSubstr("the shipped folder is read-only"));
}

TEST_F(FilesTest, ReadAllStopsAtItsCap) {
    const engine::Files files(data, shipped);
    const std::filesystem::path file = files.ShippedPath("bundle");
    std::ofstream(file, std::ios::binary) << "0123456789";

    const auto whole = files.ReadAll(file, 10);
    // The cap is inclusive: the ten-byte file is read whole with a cap of 10, and with 9 the
    // result is empty rather than cut to nine bytes.
    const auto tooLong = files.ReadAll(file, 9);
    const auto missing = files.ReadAll(files.ShippedPath("none"), 10);

    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 10u);
    EXPECT_FALSE(tooLong);
    EXPECT_FALSE(missing);
    // One error for the file over its cap and one for the missing file.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 2u);
}

TEST_F(FilesTest, TemporaryPathsLieBesideTheFileAndAreFreshEachTime) {
    const engine::Files files(data, shipped);
    const std::filesystem::path target = files.DataPath("assetbundles/android/shared");

    // No file is created between the two calls, so the names must differ by themselves and not
    // because the first one is already taken.
    const std::filesystem::path first = files.TemporaryPathBeside(target);
    const std::filesystem::path second = files.TemporaryPathBeside(target);

    EXPECT_EQ(first.parent_path(), target.parent_path());
    EXPECT_NE(first, second);
    EXPECT_NE(first, target);
}

TEST_F(FilesTest, FoldersRenamesAndRemovals) {
    const engine::Files files(data, shipped);
    const std::filesystem::path folderPath = files.DataPath("a/b/c");
    ASSERT_TRUE(files.CreateFolders(folderPath));
    EXPECT_TRUE(files.CreateFolders(folderPath));  // already there
    std::ofstream(folderPath / "new", std::ios::binary) << "new";
    std::ofstream(folderPath / "old", std::ios::binary) << "old";

    // The target already exists here, so the rename has to replace it.
    EXPECT_TRUE(files.RenameOver(folderPath / "new", folderPath / "old"));
    EXPECT_EQ(ReadText(folderPath / "old"), "new");
    EXPECT_TRUE(files.Remove(folderPath / "old"));
    EXPECT_TRUE(files.Remove(folderPath / "old"));  // nothing there is what was asked
    EXPECT_FALSE(files.Exists(folderPath / "old"));
    // Repeating a folder creation or a removal is no error, so it must not write a line either.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

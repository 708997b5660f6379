/*
 * Checks what opening a save folder does when the file in it is damaged, cannot be opened, is
 * locked by another connection, or was left behind by a killed writer. The tests prepare the
 * folder with raw bytes, a blocking file or folder, a lock or a forked process, then construct a
 * SaveDatabase on it. They judge the outcome by the database's state, the captured log, the files
 * left on disk and the texts a SaveStore loads. A CaptureLogSink has to exist before the database
 * does, because the messages under test come from the constructor.
 */
#include "engine/storage/SaveDatabase.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/storage/SaveSchema.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/storage/SqliteConnection.hpp"
#include "support/TempFolder.hpp"

using engine::CaptureLogSink;
using engine::LogLevel;
using engine::SaveDatabase;
using engine::SaveStore;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller opens it again.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Opening for both reading and writing keeps the existing content, where a plain output stream
// would truncate it. The file must already exist.
void OverwriteBytes(const fs::path& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file << bytes;
}

class SaveDatabaseTest : public testing::Test {
protected:
    [[nodiscard]] fs::path File() const { return folder.Path() / "save.db"; }

    support::TempFolder folder;
};

// The store and its database are gone when this returns, so the caller can damage or lock the file
// without an open connection of its own. A failed assertion leaves only this helper, not the
// calling test.
void SaveRecords(const fs::path& folder, int count) {
    SaveStore store(std::make_shared<SaveDatabase>(folder));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(store.Save("record-" + std::to_string(i), std::string(100, 'r')));
    }
}

void ExpectFreshWorkingFile(const fs::path& folder) {
    auto database = std::make_shared<SaveDatabase>(folder);
    SaveStore store(database);
    EXPECT_FALSE(database->IsInMemory());
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(store.Save("LEVEL_DATA", "fresh"));
    // SQLite removes the log when the last connection closes cleanly, so this has to be checked
    // while the database is still open.
    EXPECT_TRUE(fs::exists(folder / "save.db-wal")) << "writes go through the write-ahead log";
    database.reset();
    // A second database on the same folder must find the text, which proves that it reached the
    // file and not just the first connection.
    EXPECT_EQ(SaveStore(std::make_shared<SaveDatabase>(folder)).Load("LEVEL_DATA"), "fresh");
}

}  // namespace

TEST_F(SaveDatabaseTest, CorruptFileIsMovedAsideWithItsLogAndAFreshStoreStarts) {
    struct Case {
        std::string_view name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // folder is handed in when the case runs.
        void (*damage)(const fs::path& folder);
    };
    const std::array kCases{
        Case{"garbage instead of a database",
             [](const fs::path& folder) {
                 // These bytes lack the header that every SQLite file starts with, so the file
                 // cannot pass for a database at all.
                 WriteBytes(folder / "save.db", std::string(8192, '\x5a') + "not a database");
             }},
        Case{"a damaged page",
             [](const fs::path& folder) {
                 SaveRecords(folder, 200);
                 constexpr int kPage = engine::SaveSchema::kPageBytes;
                 // The offset of one page skips the first page, which holds the SQLite header. The
                 // file still looks like a database, and the damage shows only when later pages
                 // are read.
                 OverwriteBytes(folder / "save.db", kPage, std::string(kPage, '\xff'));
             }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's folder. Without this wipe the second case would find
        // save.db.corrupt-1 taken and the expected name would be wrong.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        c.damage(folder.Path());
        // Written after the damage step, because SaveRecords opens a database of its own on the
        // same file and would meet this log.
        WriteBytes(fs::path(File().string() + "-wal"), "stale log");
        // Taken before the database opens, as the reference for the copy that is moved aside.
        const std::string damaged = ReadBytes(File());

        {
            // The scope closes the database before the files are compared below. The sink is
            // declared first, so it also outlives the database.
            const CaptureLogSink log;
            const SaveDatabase database(folder.Path());
            EXPECT_FALSE(database.IsInMemory());
            ASSERT_EQ(log.CountOf(LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains("SaveDatabase => save.db is corrupt"));
            EXPECT_TRUE(log.Contains("moved aside to save.db.corrupt-1, starting fresh"));
        }
        EXPECT_EQ(ReadBytes(folder.Path() / "save.db.corrupt-1"), damaged);
        // The old log must not stay beside the fresh file. If the log is gone altogether,
        // ReadBytes returns an empty string and the check holds too.
        EXPECT_NE(ReadBytes(fs::path(File().string() + "-wal")), "stale log");
        ExpectFreshWorkingFile(folder.Path());
    }
}

// A number counts as taken even if only a companion file uses it: 1 is used by a database file, 2
// by a lone -shm file, so the damaged file becomes number 3.
TEST_F(SaveDatabaseTest, CorruptFileTakesTheNextFreeAsideName) {
    WriteBytes(folder.Path() / "save.db.corrupt-1", "earlier");
    WriteBytes(folder.Path() / "save.db.corrupt-2-shm", "earlier");
    WriteBytes(File(), std::string(4096, '\x01'));

    const CaptureLogSink log;
    const SaveDatabase database(folder.Path());

    EXPECT_TRUE(log.Contains("moved aside to save.db.corrupt-3"));
    EXPECT_TRUE(fs::exists(folder.Path() / "save.db.corrupt-3"));
    EXPECT_EQ(ReadBytes(folder.Path() / "save.db.corrupt-1"), "earlier");
}

TEST_F(SaveDatabaseTest, UnopenableFileIsLeftUntouchedAndTheRunSavesInMemory) {
    struct Case {
        std::string_view name;
        fs::path dataFolder;
        fs::path blocker;
    };
    // Running as root ignores permissions, so the blockers are things no permission can fix.
    const std::array kCases{
        Case{"data folder is a file", folder.Path() / "data", folder.Path() / "data"},
        Case{"save.db is a folder", folder.Path() / "other", folder.Path() / "other" / "save.db"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Equal paths mark the case where a plain file stands in place of the data folder;
        // otherwise a folder stands in place of save.db.
        if (c.blocker == c.dataFolder) {
            WriteBytes(c.blocker, "player notes");
        } else {
            fs::create_directories(c.blocker);
        }
        const CaptureLogSink log;
        auto database = std::make_shared<SaveDatabase>(c.dataFolder);
        SaveStore store(database);

        EXPECT_TRUE(database->IsInMemory());
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("keeping this run's saves in memory"));
        EXPECT_TRUE(store.Save("LEVEL_DATA", "in memory"));
        EXPECT_EQ(store.Load("LEVEL_DATA"), "in memory");
        {
            auto batch = database->BeginBatch();
            EXPECT_TRUE(store.Save("CARD_DATA", "batched"));
            EXPECT_TRUE(batch.Commit());
        }
        // Still the one error from opening: saving, loading and batching in memory must add none.
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);

        if (c.blocker == c.dataFolder) {
            EXPECT_EQ(ReadBytes(c.blocker), "player notes");
        } else {
            EXPECT_TRUE(fs::is_directory(c.blocker));
            EXPECT_TRUE(fs::is_empty(c.blocker));
        }
        // The blocker must be alone in its parent, so nothing was moved aside or created next to
        // it. The first case lists the fixture folder itself and therefore has to run before the
        // second one creates "other" there.
        std::vector<fs::path> besideTheBlocker(fs::directory_iterator(c.blocker.parent_path()), {});
        EXPECT_EQ(besideTheBlocker, std::vector<fs::path>{c.blocker});
    }
}

TEST_F(SaveDatabaseTest, FileHeldByAnotherProgramPastTheWaitIsBusyAndLeftAlone) {
    SaveRecords(folder.Path(), 3);
    engine::SqliteConnection otherProgram;
    ASSERT_TRUE(otherProgram.Open(File().string()).IsOk());
    ASSERT_TRUE(otherProgram.Execute("PRAGMA locking_mode = EXCLUSIVE").IsOk());
    ASSERT_TRUE(otherProgram.Execute("UPDATE saves SET value = 'held'").IsOk());

    const CaptureLogSink log;
    // The short wait keeps the test quick, since the lock is held for the whole of the
    // constructor.
    auto database = std::make_shared<SaveDatabase>(folder.Path(), std::chrono::milliseconds(50));
    const SaveStore store(database);

    EXPECT_EQ(database->State(), engine::SaveFileState::Busy);
    // Busy is a state of its own and must not be mistaken for the in-memory fallback.
    EXPECT_FALSE(database->IsInMemory());
    ASSERT_EQ(log.CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("SaveDatabase => data folder busy: "));
    otherProgram.Close();
    database.reset();
    // With the lock released, a new database opens the same file and finds the other connection's
    // update.
    EXPECT_EQ(SaveStore(std::make_shared<SaveDatabase>(folder.Path())).Load("record-0"), "held");
}

namespace {

// The text follows from the number alone, so the parent can rebuild what the child wrote: 27 gives
// "27:" and 4000 times 'b', as 27 % 26 is 1.
std::string RecordText(int i) {
    return std::to_string(i) + ":" + std::string(4000, static_cast<char>('a' + i % 26));
}

// Writes until killed, telling the parent through the pipe the number of each write sequence that was committed.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, int progressPipe) {
    auto database = std::make_shared<SaveDatabase>(folder);
    SaveStore store(database);
    for (int i = 0; i < 1'000'000; ++i) {
        // This save stands outside the batch and commits by itself, so a kill can leave record N
        // stored without pair N.
        bool isCommitted = store.Save("record-" + std::to_string(i), RecordText(i));
        auto batch = database->BeginBatch();
        // The save comes first in the condition, so it runs even when an earlier one has failed.
        isCommitted = store.Save("pair-" + std::to_string(i) + "-a", RecordText(i)) && isCommitted;
        isCommitted = store.Save("pair-" + std::to_string(i) + "-b", RecordText(i)) && isCommitted;
        isCommitted = store.Save("progress", std::to_string(i)) && isCommitted;
        isCommitted = batch.Commit() && isCommitted;
        // The number is sent only after the commit, so the parent never hears of a sequence that
        // is not yet committed.
        if (!isCommitted || write(progressPipe, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            // _exit skips destructors and exit handlers, which in the forked child would include
            // those inherited from the test runner.
            _exit(1);
        }
    }
    _exit(0);
}

}  // namespace

TEST_F(SaveDatabaseTest, WriterKilledMidSequenceLeavesEveryCommittedKeyLoadable) {
    constexpr int kCommitsBeforeKill = 300;
    std::array<int, 2> progress{};
    ASSERT_EQ(pipe(progress.data()), 0);
    // The fork happens before this process opens a database, because an SQLite connection must not
    // be carried across a fork.
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
        close(progress[0]);
        WriteUntilKilled(folder.Path(), progress[1]);
    }
    // While the parent held its own write end, the reads below would never see the end of the pipe
    // and the test would hang.
    close(progress[1]);
    int lastCommitted = -1;
    int reported = 0;
    // Ends once number 300 has been read, or early if the writer stops and the pipe closes.
    while (lastCommitted < kCommitsBeforeKill && read(progress[0], &reported, sizeof reported) == sizeof reported) {
        lastCommitted = reported;
    }
    kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    // The writer may have reported more commits between the last read and the kill; those numbers
    // still sit in the pipe and count as promised.
    while (read(progress[0], &reported, sizeof reported) == sizeof reported) {
        lastCommitted = reported;
    }
    close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own before it was killed";
    ASSERT_GE(lastCommitted, kCommitsBeforeKill);

    const CaptureLogSink log;
    auto database = std::make_shared<SaveDatabase>(folder.Path());
    const SaveStore store(database);
    EXPECT_FALSE(database->IsInMemory());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
    for (int i = 0; i <= lastCommitted; ++i) {
        ASSERT_EQ(store.Load("record-" + std::to_string(i)), RecordText(i)) << i;
        ASSERT_EQ(store.Load("pair-" + std::to_string(i) + "-a"), RecordText(i)) << i;
        ASSERT_EQ(store.Load("pair-" + std::to_string(i) + "-b"), RecordText(i)) << i;
    }
    // The saved number may be ahead of the reported one, as the kill can fall between the commit
    // and the pipe write. The fallback of -1 turns a missing key into a failed check instead of an
    // exception.
    const int progressSaved = std::stoi(store.Load("progress").value_or("-1"));
    EXPECT_GE(progressSaved, lastCommitted);
    EXPECT_EQ(store.HasKey("pair-" + std::to_string(progressSaved) + "-b"), true);
    // The pair and the progress number share one batch, so no part of the next pair may be there.
    EXPECT_FALSE(store.HasKey("pair-" + std::to_string(progressSaved + 1) + "-a"));
}

/*
 * Opens save.db and settles where this run's saves live, then runs the batches that group writes.
 * The constructor tries the file once and picks a fallback from the kind of failure: give up when
 * busy, copy when write-protected, move aside and retry when corrupt, otherwise use memory.
 * Batches nest by a depth counter, and only the outermost one sends BEGIN, COMMIT or ROLLBACK. One
 * failure flag, shared by all nested levels, decides which of the last two it is.
 */
#include "engine/storage/SaveDatabase.hpp"

#include <sqlite3.h>

#include <array>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/storage/SaveSchema.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "SaveDatabase";
constexpr std::string_view kFileName = "save.db";
// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr std::string_view kWriteAheadLogSuffix = "-wal";
// The write-ahead log is copied into the file whenever it holds this much.
constexpr int kLogCheckpointBytes = 4 * 1024 * 1024;
constexpr std::array<std::string_view, 2> kCompanionSuffixes{kWriteAheadLogSuffix, "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// Looks at the link itself rather than its target, so a dangling symbolic link still counts as
// taken.
bool IsTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Finds the first number whose name is free for the database and both companions. If
// save.db.corrupt-1 is gone but save.db.corrupt-1-wal remains, 1 is skipped and save.db.corrupt-2
// is tried, so an old log never ends up beside a different database.
std::filesystem::path FreeCorruptName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        const std::filesystem::path candidate = WithSuffix(file, ".corrupt-" + std::to_string(n));
        bool isFree = !IsTaken(candidate);
        for (std::string_view suffix : kCompanionSuffixes) {
            isFree = isFree && !IsTaken(WithSuffix(candidate, suffix));
        }
        if (isFree) {
            return candidate;
        }
    }
}

// The check runs before anything writes to the file, so a damaged file is moved aside exactly as found.
SqliteResult CheckIntegrity(SqliteConnection& connection) {
    // The query can succeed and still report damage as text. That case becomes SQLITE_CORRUPT, so
    // callers have a single result to test.
    std::string check;
    const SqliteResult result = connection.QueryText("PRAGMA quick_check", check);
    if (result.IsOk() && check != "ok") {
        return {SQLITE_CORRUPT, "integrity check failed: " + check};
    }
    return result;
}

}  // namespace

// On success the state keeps its initial OnDisk value. The order of the tests matters: only a
// failure that is neither busy nor read-only and is reported as corruption may lead to the file
// being moved.
SaveDatabase::SaveDatabase(std::filesystem::path dataFolder, std::chrono::milliseconds busyWait)
    : dataFolder(std::move(dataFolder)), busyWait(busyWait) {
    if (!FitsPathLimit()) {
        return;
    }
    const SqliteResult opened = OpenFile();
    if (opened.IsOk()) {
        return;
    }
    if (opened.IsBusy()) {
        ReportBusy();
        return;
    }
    if (opened.IsReadOnly()) {
        OpenReadOnlyCopy();
        return;
    }
    if (!opened.IsCorruption()) {
        OpenInMemory("cannot open " + FilePath().string() + ": " + opened.message);
        return;
    }
    // On false the in-memory store has already been opened, so there is nothing left to do.
    if (!MoveCorruptFileAside(opened.message)) {
        return;
    }
    // The retry happens once: a second failure goes to memory whatever its kind, and no second
    // file is moved aside.
    const SqliteResult reopened = OpenFile();
    if (!reopened.IsOk()) {
        OpenInMemory("cannot start a fresh " + FilePath().string() + ": " + reopened.message);
    }
}

std::filesystem::path SaveDatabase::FilePath() const {
    return dataFolder / kFileName;
}

SaveBatch SaveDatabase::BeginBatch() {
    return SaveBatch(*this);
}

void SaveDatabase::MarkWriteFailed() {
    // Outside a batch the flag stays clear, since no EndBatch would come to reset it and every
    // later write would be refused.
    if (batchDepth > 0) {
        isBatchFailed = true;
    }
}

void SaveDatabase::StartBatch() {
    if (batchDepth++ > 0) {
        return;
    }
    // IMMEDIATE takes the write lock now, so the commit cannot fail as busy halfway through the game's writes.
    const SqliteResult begun = connection.Execute("BEGIN IMMEDIATE");
    if (!begun.IsOk()) {
        Log::Error(kSender, "cannot start a batch of writes: " + begun.message);
        // The depth stays raised although BEGIN failed, because the guard will still call
        // EndBatch. The flag makes the writes in between fail and skips the COMMIT.
        isBatchFailed = true;
    }
}

bool SaveDatabase::EndBatch(bool isAbandoned) {
    // Abandoning an inner batch sets the shared flag, so the outer batch is lost with it.
    if (isAbandoned) {
        isBatchFailed = true;
    }
    // With two nested batches, the inner end takes the depth from 2 to 1 and returns here without
    // touching SQLite; the outer end reaches 0 and goes on to commit or roll back.
    if (--batchDepth > 0) {
        return !isBatchFailed;
    }
    const bool hasLanded = !isBatchFailed && CommitBatch();
    if (!hasLanded) {
        RollBackBatch();
    }
    // Cleared only at depth 0, so the next batch or single write starts afresh.
    isBatchFailed = false;
    return hasLanded;
}

bool SaveDatabase::CommitBatch() {
    const SqliteResult committed = connection.Execute("COMMIT");
    if (!committed.IsOk()) {
        Log::Error(kSender, "cannot commit a batch of writes, none of them is kept: " + committed.message);
    }
    return committed.IsOk();
}

void SaveDatabase::RollBackBatch() {
    // There may be nothing to roll back: BEGIN may have failed, or SQLite may have ended the
    // transaction itself after an error. ROLLBACK would then report an error of its own. A COMMIT
    // that fails as busy, however, leaves the transaction open.
    if (!connection.IsInTransaction()) {
        return;
    }
    const SqliteResult rolledBack = connection.Execute("ROLLBACK");
    if (!rolledBack.IsOk()) {
        Log::Error(kSender, "cannot roll back a batch of writes: " + rolledBack.message);
    }
}

bool SaveDatabase::FitsPathLimit() {
    std::error_code error;
    // Measures the absolute path, so a short relative data folder is counted with the working
    // directory in front of it.
    const std::size_t length = std::filesystem::absolute(FilePath(), error).string().size();
    const std::size_t limit = SqliteConnection::MaxPathLength();
    if (length <= limit) {
        return true;
    }
    state = SaveFileState::Unusable;
    Log::Error(kSender, "cannot use the data folder " + dataFolder.string() + ": the path of " +
                            std::string(kFileName) + " in it would be " + std::to_string(length) +
                            " bytes long, and at most " + std::to_string(limit) + " can be opened");
    return false;
}

SqliteResult SaveDatabase::OpenFile() {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        return {SQLITE_CANTOPEN, "its folder cannot be made: " + error.message()};
    }
    SqliteResult result = connection.Open(FilePath().string());
    if (result.IsOk()) {
        // A file that opens, but only for reading, is turned into a SQLITE_READONLY failure before
        // any preparation tries to write to it.
        result =
            connection.IsReadOnly() ? SqliteResult{SQLITE_READONLY, "the file is write-protected"} : PrepareOpenFile();
    }
    if (!result.IsOk()) {
        // Closing on failure releases the file before the constructor moves it aside or opens
        // another database on this connection.
        connection.Close();
    }
    return result;
}

SqliteResult SaveDatabase::PrepareOpenFile() {
    // Set first, so that the integrity check and everything after it wait for another program's
    // lock.
    connection.SetBusyTimeout(static_cast<int>(busyWait.count()));
    SqliteResult result = CheckIntegrity(connection);
    if (result.IsOk()) {
        result = SaveSchema::Prepare(connection);
    }
    std::string journalMode;
    if (result.IsOk()) {
        // SQLite answers with the mode now in force, and a refusal is not an error, so the text
        // has to be compared below. Another journal mode is accepted with a warning.
        result = connection.QueryText("PRAGMA journal_mode = WAL", journalMode);
    }
    if (!result.IsOk()) {
        return result;
    }
    if (journalMode != "wal") {
        Log::Warning(kSender, "the file system refused the write-ahead log; using the " + journalMode + " journal");
    }
    // FULL syncs each commit, so a commit survives a power cut as well as a killed process.
    result = connection.Execute("PRAGMA synchronous = FULL");
    // SQLite counts the log's size in pages; with the file's large pages its default would let the log grow to 16 MB.
    const std::string checkpointPages = std::to_string(kLogCheckpointBytes / SaveSchema::kPageBytes);
    // The threshold is passed in pages: with pages of 16384 bytes, 4 MiB would give 256.
    return result.IsOk() ? connection.Execute("PRAGMA wal_autocheckpoint = " + checkpointPages) : result;
}

void SaveDatabase::ReportBusy() {
    state = SaveFileState::Busy;
    Log::Error(kSender, "data folder busy: " + FilePath().string() + " is held by another program (waited " +
                            std::to_string(busyWait.count()) + " ms)");
}

void SaveDatabase::OpenReadOnlyCopy() {
    const SqliteResult loaded = LoadReadOnlyCopy();
    if (!loaded.IsOk()) {
        OpenInMemory(FilePath().string() + " is write-protected and cannot be read: " + loaded.message);
        return;
    }
    state = SaveFileState::ReadOnlyCopy;
    Log::Warning(kSender,
                 FilePath().string() +
                     " is write-protected: its saves are loaded, but progress made in this run will not be kept");
}

// Copies the protected file into a memory database. The schema is prepared on the copy, after
// CopyInto, because that step may need to write and the file cannot take it.
SqliteResult SaveDatabase::LoadReadOnlyCopy() {
    SqliteConnection file;
    // The second argument is true when the -wal file is absent or empty.
    SqliteResult result = file.OpenForReading(FilePath(), !HasPendingLog());
    if (result.IsOk()) {
        file.SetBusyTimeout(static_cast<int>(busyWait.count()));
        result = CheckIntegrity(file);
    }
    if (result.IsOk()) {
        result = connection.Open(":memory:");
    }
    if (result.IsOk()) {
        result = file.CopyInto(connection);
    }
    if (result.IsOk()) {
        result = SaveSchema::Prepare(connection);
    }
    if (!result.IsOk()) {
        connection.Close();
    }
    return result;
}

bool SaveDatabase::HasPendingLog() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(WithSuffix(FilePath(), kWriteAheadLogSuffix), error);
    // A missing log makes file_size fail, which counts as nothing pending.
    return !error && size > 0;
}

bool SaveDatabase::MoveCorruptFileAside(std::string_view reason) {
    const std::filesystem::path file = FilePath();
    const std::filesystem::path aside = FreeCorruptName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    for (std::string_view suffix : kCompanionSuffixes) {
        // Companions keep their suffix after the new name, since SQLite finds a log by the
        // database's name. After the first error no further rename is tried.
        if (!error && IsTaken(WithSuffix(file, suffix))) {
            std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), error);
        }
    }
    const std::string found = file.filename().string() + " is corrupt (" + std::string(reason) + ")";
    if (error) {
        OpenInMemory(found + " and cannot be moved aside: " + error.message());
        return false;
    }
    Log::Error(kSender, found + "; moved aside to " + aside.filename().string() + ", starting fresh");
    return true;
}

// Last resort for every failure other than a busy file or a path that is too long. The reason is
// logged before the open, so it comes ahead of any second error.
void SaveDatabase::OpenInMemory(std::string_view reason) {
    Log::Error(kSender, std::string(reason) + "; keeping this run's saves in memory");
    state = SaveFileState::InMemory;
    SqliteResult result = connection.Open(":memory:");
    if (result.IsOk()) {
        result = SaveSchema::Prepare(connection);
    }
    if (!result.IsOk()) {
        Log::Error(kSender, "cannot open an in-memory store either, nothing is saved this run: " + result.message);
        // With the connection closed, this run has no store at all, though the state still reads
        // InMemory.
        connection.Close();
    }
}

}  // namespace engine

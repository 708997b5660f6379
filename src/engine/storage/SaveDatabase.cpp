#include "engine/storage/SaveDatabase.hpp"

#include <sqlite3.h>

#include <array>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/storage/StoreTable.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "SaveDatabase";
constexpr std::string_view kFileName = "save.db";
// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr std::array<std::string_view, 2> kCompanionSuffixes{"-wal", "-shm"};
constexpr int kBusyTimeoutMilliseconds = 250;

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

bool IsTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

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

}  // namespace

SaveDatabase::SaveDatabase(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {
    const SqliteResult opened = OpenFile();
    if (opened.IsOk()) {
        return;
    }
    if (!opened.IsCorruption()) {
        OpenInMemory("cannot open " + FilePath().string() + ": " + opened.message);
        return;
    }
    if (!MoveCorruptFileAside(opened.message)) {
        return;
    }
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
        isBatchFailed = true;
    }
}

bool SaveDatabase::EndBatch(bool isAbandoned) {
    if (isAbandoned) {
        isBatchFailed = true;
    }
    if (--batchDepth > 0) {
        return !isBatchFailed;
    }
    const bool hasLanded = !isBatchFailed && CommitBatch();
    if (!hasLanded) {
        RollBackBatch();
    }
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
    if (!connection.IsInTransaction()) {
        return;
    }
    const SqliteResult rolledBack = connection.Execute("ROLLBACK");
    if (!rolledBack.IsOk()) {
        Log::Error(kSender, "cannot roll back a batch of writes: " + rolledBack.message);
    }
}

SqliteResult SaveDatabase::OpenFile() {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        return {SQLITE_CANTOPEN, "its folder cannot be made: " + error.message()};
    }
    SqliteResult result = connection.Open(FilePath().string());
    if (result.IsOk()) {
        result = PrepareOpenFile();
    }
    if (!result.IsOk()) {
        connection.Close();
    }
    return result;
}

SqliteResult SaveDatabase::PrepareOpenFile() {
    if (connection.IsReadOnly()) {
        return {SQLITE_READONLY, "the file is write-protected"};
    }
    connection.SetBusyTimeout(kBusyTimeoutMilliseconds);
    // The check runs before anything writes to the file, so a damaged file is moved aside exactly as found.
    std::string check;
    SqliteResult result = ReadFirstText("PRAGMA quick_check", check);
    if (!result.IsOk()) {
        return result;
    }
    if (check != "ok") {
        return {SQLITE_CORRUPT, "integrity check failed: " + check};
    }
    std::string journalMode;
    result = ReadFirstText("PRAGMA journal_mode = WAL", journalMode);
    if (!result.IsOk()) {
        return result;
    }
    if (journalMode != "wal") {
        Log::Warning(kSender, "the file system refused the write-ahead log; using the " + journalMode + " journal");
    }
    // FULL syncs each commit, so a commit survives a power cut as well as a killed process.
    result = connection.Execute("PRAGMA synchronous = FULL");
    return result.IsOk() ? CreateTables() : result;
}

SqliteResult SaveDatabase::ReadFirstText(std::string_view sql, std::string& text) {
    SqliteStatement statement = connection.Prepare(sql);
    if (!statement.IsValid()) {
        return connection.LastResult();
    }
    const SqliteStep step = statement.Step();
    if (step == SqliteStep::Failed) {
        return connection.LastResult();
    }
    text = step == SqliteStep::Row ? statement.ColumnText(0) : std::string();
    return {};
}

SqliteResult SaveDatabase::CreateTables() {
    for (StoreTable table : kStoreTables) {
        SqliteResult created = connection.Execute(SqlOf(table).create);
        if (!created.IsOk()) {
            return created;
        }
    }
    return {};
}

bool SaveDatabase::MoveCorruptFileAside(std::string_view reason) {
    const std::filesystem::path file = FilePath();
    const std::filesystem::path aside = FreeCorruptName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    for (std::string_view suffix : kCompanionSuffixes) {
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

void SaveDatabase::OpenInMemory(std::string_view reason) {
    Log::Error(kSender, std::string(reason) + "; keeping this run's saves in memory");
    isInMemory = true;
    SqliteResult result = connection.Open(":memory:");
    if (result.IsOk()) {
        result = CreateTables();
    }
    if (!result.IsOk()) {
        Log::Error(kSender, "cannot open an in-memory store either, nothing is saved this run: " + result.message);
        connection.Close();
    }
}

}  // namespace engine

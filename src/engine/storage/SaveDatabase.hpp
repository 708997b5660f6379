#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "engine/storage/SaveBatch.hpp"
#include "engine/storage/SqliteConnection.hpp"
#include "engine/storage/SqliteResult.hpp"

namespace engine {

/// Where this run's saves are kept.
enum class SaveFileState : std::uint8_t {
    /// In save.db, read and written.
    OnDisk = 0,
    /// In memory, starting from a copy of a write-protected save.db: progress made in this run is not kept.
    ReadOnlyCopy = 1,
    /// In memory, starting empty: save.db could not be opened and is left untouched.
    InMemory = 2,
    /// Nowhere: another program held save.db longer than the wait. Every read and write fails.
    Busy = 3,
    /// Nowhere: the data folder cannot hold save.db (its path is too long). Every read and write fails.
    Unusable = 4,
};

/// The file "save.db" in the persistent data folder, holding the save store and the preferences store.
/// Opening logs one line for anything but a file opened as it should be: a corrupt file is moved aside (with its
/// -wal and -shm) and a fresh one started; a write-protected file is copied into memory; a file that cannot be
/// opened for another reason is left untouched and this run keeps its saves in memory. A busy file or an unusable
/// folder leaves the stores without any database: the caller should not start the game then.
class SaveDatabase final : public Object {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyWait{5000};

    /// Creates the folder when it is missing. `busyWait` is how long a statement waits for another program's
    /// lock on the file before it fails as busy.
    explicit SaveDatabase(std::filesystem::path dataFolder, std::chrono::milliseconds busyWait = kDefaultBusyWait);

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder; }
    [[nodiscard]] std::filesystem::path FilePath() const;
    [[nodiscard]] SaveFileState State() const { return state; }
    /// Whether this run's saves live only in memory because the file could not be opened for writing.
    [[nodiscard]] bool IsInMemory() const {
        return state == SaveFileState::ReadOnlyCopy || state == SaveFileState::InMemory;
    }

    // --- Writes that must land together ---
    [[nodiscard]] SaveBatch BeginBatch();

    // --- Used by the tables ---
    [[nodiscard]] SqliteConnection& Connection() { return connection; }
    /// Whether a write must be refused because the batch it belongs to can no longer land.
    [[nodiscard]] bool IsBatchFailed() const { return isBatchFailed; }
    /// A write failed: the batch it belongs to, if any, rolls back at its end.
    void MarkWriteFailed();

private:
    friend class SaveBatch;
    void StartBatch();
    /// Returns whether the writes landed (or, inside another batch, can still land).
    [[nodiscard]] bool EndBatch(bool isAbandoned);
    [[nodiscard]] bool CommitBatch();
    void RollBackBatch();

    [[nodiscard]] bool FitsPathLimit();
    [[nodiscard]] SqliteResult OpenFile();
    [[nodiscard]] SqliteResult PrepareOpenFile();
    void ReportBusy();
    void OpenReadOnlyCopy();
    [[nodiscard]] SqliteResult LoadReadOnlyCopy();
    /// Whether the write-ahead log beside the file holds commits not yet copied into it.
    [[nodiscard]] bool HasPendingLog() const;
    [[nodiscard]] bool MoveCorruptFileAside(std::string_view reason);
    void OpenInMemory(std::string_view reason);

    std::filesystem::path dataFolder;
    std::chrono::milliseconds busyWait;
    SqliteConnection connection;
    SaveFileState state = SaveFileState::OnDisk;
    int batchDepth = 0;
    bool isBatchFailed = false;
};

}  // namespace engine

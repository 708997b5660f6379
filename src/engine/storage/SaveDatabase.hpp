#pragma once

#include <filesystem>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "engine/storage/SaveBatch.hpp"
#include "engine/storage/SqliteConnection.hpp"
#include "engine/storage/SqliteResult.hpp"

namespace engine {

/// The file "save.db" in the persistent data folder, holding the save store and the preferences store.
/// Opening never fails: a corrupt file is moved aside (with its -wal and -shm) and a fresh one started; a file that
/// cannot be opened for another reason is left untouched and this run keeps its saves in memory.
class SaveDatabase final : public Object {
public:
    /// Creates the folder when it is missing.
    explicit SaveDatabase(std::filesystem::path dataFolder);

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder; }
    [[nodiscard]] std::filesystem::path FilePath() const;
    /// Whether this run's saves live only in memory because the file could not be opened.
    [[nodiscard]] bool IsInMemory() const { return isInMemory; }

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

    [[nodiscard]] SqliteResult OpenFile();
    [[nodiscard]] SqliteResult PrepareOpenFile();
    [[nodiscard]] SqliteResult ReadFirstText(std::string_view sql, std::string& text);
    [[nodiscard]] SqliteResult CreateTables();
    [[nodiscard]] bool MoveCorruptFileAside(std::string_view reason);
    void OpenInMemory(std::string_view reason);

    std::filesystem::path dataFolder;
    SqliteConnection connection;
    bool isInMemory = false;
    int batchDepth = 0;
    bool isBatchFailed = false;
};

}  // namespace engine

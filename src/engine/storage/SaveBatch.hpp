#pragma once

namespace engine {

class SaveDatabase;

/// A group of writes that land together or not at all. Move-only guard made by SaveDatabase::BeginBatch.
/// Warning: the database must outlive the guard.
class SaveBatch {
public:
    SaveBatch(SaveBatch&& other) noexcept;
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    SaveBatch& operator=(SaveBatch&&) = delete;
    /// Commits, unless a write of the batch failed or an exception is leaving the scope: then rolls back.
    ~SaveBatch();

    /// Ends the batch now and returns whether its writes landed. A batch inside another one only joins it:
    /// the outermost decides, so here the answer is whether the writes can still land.
    [[nodiscard]] bool Commit();
    /// Ends the batch now and rolls back its writes (those of every batch it holds too).
    void Abandon();

private:
    friend class SaveDatabase;
    explicit SaveBatch(SaveDatabase& database);
    [[nodiscard]] bool End(bool isAbandoned);

    SaveDatabase* database;
    int exceptionsAtStart;
};

}  // namespace engine

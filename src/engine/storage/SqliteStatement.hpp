#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/SqliteHandle.hpp"

namespace engine {

enum class SqliteStep : std::uint8_t { Row = 0, Done = 1, Failed = 2 };

/// One prepared statement. Values only ever reach SQL through its bound parameters.
class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(SqliteStmt statement);

    /// False when preparing failed; the connection's LastResult() tells why.
    [[nodiscard]] bool IsValid() const { return statement != nullptr; }
    /// Binds a copy of the text (an empty text stays an empty text, never NULL) to a 1-based parameter.
    [[nodiscard]] bool BindText(int index, std::string_view text);
    [[nodiscard]] SqliteStep Step();
    /// The column of the current row as text, with every byte it holds.
    [[nodiscard]] std::string ColumnText(int column) const;

private:
    SqliteStmt statement;
};

}  // namespace engine

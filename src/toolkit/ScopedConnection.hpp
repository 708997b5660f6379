#pragma once

#include "toolkit/Connection.hpp"

namespace toolkit {

/// Owns a connection: the listener is taken off when this dies or is given another connection.
/// Keep one as a member of a listener that may die before its signal.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection);  // NOLINT(google-explicit-constructor)
    ScopedConnection(ScopedConnection&& other) noexcept;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection();

    void Disconnect();
    [[nodiscard]] bool IsConnected() const { return connection.IsConnected(); }

private:
    Connection connection;
};

}  // namespace toolkit

/*
 * Gives a connection a single owner: a move leaves the source with an empty one, so only the new
 * holder takes the listener off.
 */
#include "toolkit/ScopedConnection.hpp"

#include <utility>

namespace toolkit {

ScopedConnection::ScopedConnection(Connection connection) : connection(std::move(connection)) {}

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept
    : connection(std::exchange(other.connection, Connection())) {}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        // The listener held so far comes off before its connection is overwritten; the check above
        // keeps a self-move from dropping it.
        Disconnect();
        connection = std::exchange(other.connection, Connection());
    }
    return *this;
}

ScopedConnection::~ScopedConnection() {
    Disconnect();
}

void ScopedConnection::Disconnect() {
    connection.Disconnect();
    connection = Connection();
}

}  // namespace toolkit

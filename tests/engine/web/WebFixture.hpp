#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/web/WebClient.hpp"
#include "engine/web/WebRequest.hpp"
#include "support/ContentServer.hpp"
#include "support/FramePump.hpp"
#include "support/TempFolder.hpp"

namespace web_test {

inline std::vector<std::byte> Bytes(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    return {bytes.begin(), bytes.end()};
}

/// An engine with a web client over a shipped folder of its own, and a content server on loopback.
class WebFixture : public testing::Test {
protected:
    /// Runs frames until the request is done (bounded); false when it never was.
    [[nodiscard]] bool Finish(const std::shared_ptr<engine::WebRequest>& request) {
        return support::PumpFrames(engine, [&] { return request->IsDone(); });
    }

    support::TempFolder shipped;
    support::TempFolder scratch;
    /// Before the client, so that the client's open connections close before the server stops.
    support::ContentServer server;
    engine::Engine engine;
    engine::WebClient client{engine, shipped.Path()};
};

}  // namespace web_test

// libFuzzer target for the content-bundle reader: any bytes must give a bundle or a refusal, never a crash, a hang
// or an exception. Built with clang only when asked (QUARRY_BUILD_FUZZ); run by hand, see README.md.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/bundles/ContentBundleReader.hpp"
#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"

namespace {

/// Refusals are the expected outcome of most inputs; writing each would only slow the search down.
class DroppedLog final : public engine::ILogSink {
public:
    void Write(const engine::LogEntry&) override {}

private:
    engine::LogSinkAttachment attachment{*this};
};

constexpr int kStoneAge = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DroppedLog log;
    const auto bytes = std::as_bytes(std::span(data, size));
    const auto bundle = engine::ContentBundleReader(kStoneAge, engine::ComponentRegistry::Shared()).Read(bytes, "fuzz");
    if (bundle) {
        for (const std::string& name : bundle->ObjectNames()) {
            (void)bundle->FindTemplate(name)->Top();
        }
        bundle->Unload();
    }
    return 0;
}

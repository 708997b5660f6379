#pragma once

#include "engine/files/IFileWriter.hpp"

namespace engine {

/// Writes with write(2) and flushes with fsync(2).
class PosixFileWriter final : public IFileWriter {
public:
    [[nodiscard]] bool WriteAll(int descriptor, std::span<const std::byte> bytes) override;
    [[nodiscard]] bool Sync(int descriptor) override;
};

}  // namespace engine

// Opening archives made in memory and reading their entries, for the archive and file tests.
#pragma once
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/archive.h"
#include "support/test_env.h"

namespace archive_test {

// Half text, half noise, so zlib has something to do and the ciphers see varied bytes.
inline std::string Content(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(size, '\0');
    for (size_t i = 0; i < size; ++i)
        out[i] = (i / 64) % 2 ? static_cast<char>(rng()) : static_cast<char>('a' + (i * 7 + seed) % 26);
    return out;
}

class OpenedArchive {
public:
    explicit OpenedArchive(const std::string& bytes) {
        testing_support::WriteFile(m_dir / "a.dpf", bytes);
        file = std::make_unique<CMemMapFile>(m_dir / "a.dpf");
        pak = std::make_unique<CGPak>();
        ok = pak->Open(file.get());
    }

    // The content of an entry as the archive set reads it; nullopt when it cannot be read.
    std::optional<std::string> Read(const std::string& name) {
        const CArchiveEntry* entry = pak->Find(CHashedName(name));
        if (!entry || !pak->IsReadable(*entry)) return std::nullopt;
        std::string out(entry->realSize + 8, '\x55');
        if (!pak->ReadEntry(*entry, reinterpret_cast<uint8_t*>(out.data()))) return std::nullopt;
        out.resize(entry->realSize);
        return out;
    }

    std::unique_ptr<CMemMapFile> file;
    std::unique_ptr<CGPak> pak;
    bool ok = false;

private:
    testing_support::TempDir m_dir;
};

}  // namespace archive_test

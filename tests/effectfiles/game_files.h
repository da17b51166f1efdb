// A fresh game folder for the effect-file tests: files written under data/ are found by the readers.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file.h"
#include "support/log_capture.h"
#include "support/test_env.h"

class GameFiles : public testing::Test {
protected:
    GameFiles() : m_previous(std::filesystem::current_path()) { std::filesystem::current_path(m_dir.path()); }
    ~GameFiles() override {
        g_archiveSet.RemoveAll();
        std::filesystem::current_path(m_previous);
    }

    // Writes data/<name> (backslashes as the client writes them); the readers then load it as name.
    void Put(std::string name, const std::string& bytes) {
        for (char& c : name) c = c == '\\' ? '/' : c;
        testing_support::WriteFile(m_dir / ("data/" + name), bytes);
    }

    testing_support::TempDir m_dir;
    // The pictures the files name are not all in the folder.
    const testing_support::MissingFileBoxes m_missingFiles;

private:
    std::filesystem::path m_previous;
};

// bytes with the 32-bit little-endian value put at offset at.
inline std::string Patch(std::string bytes, size_t at, int32_t value) {
    std::string field(4, '\0');
    for (int i = 0; i < 4; ++i) field[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes.replace(at, 4, field);
}

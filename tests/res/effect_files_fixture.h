// A fresh game folder for the effect-file tests: files written under data/ are found by the readers.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file.h"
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

private:
    std::filesystem::path m_previous;
};

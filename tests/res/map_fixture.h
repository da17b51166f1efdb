// A fresh game folder for map-file tests: files written under data/ are found by the readers.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file.h"
#include "support/test_env.h"

class MapFiles : public testing::Test {
protected:
    MapFiles() : m_previous(std::filesystem::current_path()) { std::filesystem::current_path(m_dir.path()); }
    ~MapFiles() override {
        g_archiveSet.RemoveAll();
        std::filesystem::current_path(m_previous);
    }

    // Writes data/<name>; the readers then load it as name.
    void Put(const std::string& name, const std::string& bytes) {
        testing_support::WriteFile(m_dir / ("data/" + name), bytes);
    }

    testing_support::TempDir m_dir;

private:
    std::filesystem::path m_previous;
};

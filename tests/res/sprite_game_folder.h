// A fresh game folder as the working folder, so resource readers find "data\\..." files on disk.
#pragma once
#include <filesystem>
#include <string>

#include "core/file.h"
#include "support/test_env.h"

namespace sprite_test {

class GameFolder {
public:
    GameFolder() : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(m_dir.path());
    }
    ~GameFolder() {
        g_archiveSet.RemoveAll();
        std::filesystem::current_path(m_previous);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // name as the client names it, relative to the data folder ("sprite\\x.spr").
    void Put(std::string name, const std::string& bytes) {
        for (char& c : name)
            if (c == '\\') c = '/';
        testing_support::WriteFile(m_dir / ("data/" + name), bytes);
    }

private:
    testing_support::TempDir m_dir;
    std::filesystem::path m_previous;
};

}  // namespace sprite_test

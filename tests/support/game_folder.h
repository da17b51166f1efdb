// A temporary game folder as the working folder, with the files a test puts in it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/test_env.h"

namespace testing_support {

// The working folder while it lives, so the client's readers find what a test writes into data/
// and into archives there. At the end the archives are closed, the working folder is put back and
// the folder removed: nothing a test writes reaches the folder the tests run in.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::string& path() const { return m_dir.path(); }
    std::string operator/(const std::string& name) const { return m_dir / name; }

    // name relative to the game folder ("clientinfo.xml", "System/x.lub").
    void Put(const std::string& name, const std::string& bytes) const;
    // name relative to the data folder, as the client names it ("texture\\a.bmp").
    void PutData(const std::string& name, const std::string& bytes) const;
    void RemoveData(const std::string& name) const;
    // An archive file holding the entries, named as the archive's table holds them ("data\\x.txt").
    void PutArchive(const std::string& file,
                    const std::vector<std::pair<std::string, std::string>>& entries) const;

private:
    TempDir m_dir;
    std::filesystem::path m_previous;
};

// A test in a game folder of its own.
class GameFolderTest : public testing::Test, protected GameFolder {};

}  // namespace testing_support

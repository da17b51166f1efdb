// A game folder for resource tests, and a resource that counts its loads, resets and lives.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file.h"
#include "res/res.h"
#include "res/res_clock.h"
#include "support/test_env.h"

namespace res_test {

struct Counters {
    int loads = 0;  // successful loads
    int resets = 0;
    int live = 0;                    // objects alive, prototypes included
    std::vector<std::string> tried;  // every path Load was given
};
inline Counters g_counters;

// Reads its file through the file layer and keeps the bytes.
class CCountingRes : public CRes {
public:
    CCountingRes() { ++g_counters.live; }
    ~CCountingRes() override { --g_counters.live; }
    CRes* Clone() override { return new CCountingRes; }
    bool Load(const char* path) override {
        g_counters.tried.push_back(path);
        CFile file;
        if (!file.Open(path)) return false;
        content.assign(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
        ++g_counters.loads;
        return true;
    }
    void Reset() override {
        ++g_counters.resets;
        content.clear();
    }
    std::string content;
};

// Runs in a fresh game folder with no archives open and the system clock put back afterwards.
class GameFolder {
public:
    GameFolder() : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(m_dir.path());
    }
    ~GameFolder() {
        SetResClock(nullptr);
        g_archiveSet.RemoveAll();
        std::filesystem::current_path(m_previous);
    }
    // Writes a file under data/, named as the client names it ("texture\\a.bmp").
    void PutData(std::string name, const std::string& bytes) const {
        for (char& c : name) c = c == '\\' ? '/' : c;
        testing_support::WriteFile(m_dir / ("data/" + name), bytes);
    }
    void RemoveData(std::string name) const {
        for (char& c : name) c = c == '\\' ? '/' : c;
        std::filesystem::remove(m_dir / ("data/" + name));
    }
    const testing_support::TempDir& dir() const { return m_dir; }

private:
    testing_support::TempDir m_dir;
    std::filesystem::path m_previous;
};

}  // namespace res_test

// A resource that counts its loads, resets and lives, for the resource cache tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/file.h"
#include "res/res.h"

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

}  // namespace res_test

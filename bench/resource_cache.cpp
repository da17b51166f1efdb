// Resource requests: a cache hit against a load of the same file from the archive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/file.h"
#include "res/res.h"
#include "res/resource_cache.h"
#include "support/common/temp_dir.h"
#include "writers/archive_writer.h"

namespace {

constexpr int kFiles = 2000;

class CBytesRes : public CRes {
public:
    CRes* Clone() override { return new CBytesRes; }
    bool Load(const char* path) override {
        CFile file;
        if (!file.Open(path)) return false;
        m_bytes.assign(file.GetBuffer(), file.GetBuffer() + file.GetLength());
        return true;
    }
    void Reset() override { m_bytes = {}; }

private:
    std::vector<uint8_t> m_bytes;
};

std::string Name(int i) {
    std::string name = "item\\icon";
    name += std::to_string(i);
    return name += ".bmp";
}

// One archive of small bitmaps-to-be and a cache whose "bmp" type reads them.
struct Setup {
    testing_support::TempDir scratch{"bench-res"};
    std::vector<std::string> names;
    CResourceCache cache;

    Setup() {
        const std::filesystem::path folder = scratch.path();
        ArchiveWriter writer;
        for (int i = 0; i < kFiles; ++i) {
            names.push_back(Name(i));
            writer.Add("data\\texture\\" + Name(i),
                       std::string(1500 + i % 1000, static_cast<char>('a' + i % 26)));
        }
        const std::string bytes = writer.Finish();
        const std::string path = (folder / "res.dpf").string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        g_archiveSet.AddPak(path);
        cache.RegisterType("bmp", "texture\\", std::make_unique<CBytesRes>());
    }
};

Setup& GetSetup() {
    static Setup setup;
    return setup;
}

void BM_CacheHit(benchmark::State& state) {
    Setup& s = GetSetup();
    for (const auto& name : s.names) s.cache.Get(name.c_str());
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.cache.Get(s.names[i].c_str()));
        i = (i + 1) % s.names.size();
    }
}
BENCHMARK(BM_CacheHit);

// Every request misses: the resource is loaded from the archive and freed again.
void BM_LoadAndUnload(benchmark::State& state) {
    Setup& s = GetSetup();
    s.cache.UnloadAll();
    size_t i = 0;
    for (auto _ : state) {
        CRes* res = s.cache.Get(s.names[i].c_str());
        benchmark::DoNotOptimize(res);
        s.cache.Unload(res);
        i = (i + 1) % s.names.size();
    }
}
BENCHMARK(BM_LoadAndUnload);

}  // namespace

// Resource requests: a cache hit beside a textbook hit doing the same steps, and a load of the same
// file from the archive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/file.h"
#include "res/res.h"
#include "res/res_clock.h"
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
    for (const auto& name : s.names)
        if (!s.cache.Get(name.c_str())) return state.SkipWithError("a name did not load");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.cache.Get(s.names[i].c_str()));
        i = (i + 1) % s.names.size();
    }
}
BENCHMARK(BM_CacheHit);

// The textbook hit, the baseline of BM_CacheHit: the same steps the cache must take for a name it is
// handed (lock, lower-case the name, type by extension, the type's folder in front unless there, find
// by hash, stamp the use) over a standard mutex and hash maps keyed by the folder-prefixed name.
class TextbookCache {
public:
    TextbookCache(const std::vector<std::string>& names, std::string folder)
        : m_types{{"bmp", 0}}, m_folders{std::move(folder)} {
        for (const std::string& name : names) m_entries.emplace(Path(Lower(name), 0), Entry{});
    }

    const void* Get(const char* name) {
        std::lock_guard lock(m_lock);
        const std::string lower = Lower(name);
        const size_t dot = lower.rfind('.');
        if (dot == std::string::npos) return nullptr;
        const auto type = m_types.find(std::string_view(lower).substr(dot + 1));
        if (type == m_types.end()) return nullptr;
        const auto found = m_entries.find(Path(lower, type->second));
        if (found == m_entries.end()) return nullptr;
        found->second.lastUse = ResNowMs();
        return &found->second;
    }

private:
    struct Entry {
        uint32_t lastUse = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    static std::string Lower(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return text;
    }
    std::string Path(const std::string& lower, int type) const {
        const std::string& folder = m_folders[size_t(type)];
        return lower.starts_with(folder) ? lower : folder + lower;
    }

    std::mutex m_lock;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_types;
    std::vector<std::string> m_folders;
    std::unordered_map<std::string, Entry> m_entries;
};

void BM_TextbookCacheHit(benchmark::State& state) {
    Setup& s = GetSetup();
    TextbookCache cache(s.names, "texture\\");
    for (const auto& name : s.names)
        if (!cache.Get(name.c_str())) return state.SkipWithError("a name missed");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Get(s.names[i].c_str()));
        i = (i + 1) % s.names.size();
    }
}
BENCHMARK(BM_TextbookCacheHit);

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

// Archive entry lookup and reads through CFile, against bare zlib uncompress and bare libdeflate
// of the same streams.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/file.h"
#include "writers/archive_writer.h"

namespace {

constexpr int kEntries = 3000;

std::string Content(size_t size, std::mt19937& rng) {
    std::string out(size, '\0');
    for (size_t i = 0; i < size; ++i)
        out[i] = (i / 32) % 3 ? static_cast<char>('a' + rng() % 8) : static_cast<char>(rng());
    return out;
}

// Mixed sizes as game data has them: many small texts, some sprites, a few large maps.
size_t EntrySize(int i, std::mt19937& rng) {
    if (i % 50 == 0) return 100000 + rng() % 150000;
    if (i % 5 == 0) return 4000 + rng() % 30000;
    return 100 + rng() % 3000;
}

std::string Name(int i) {
    return "bench\\" + std::to_string(i % 40) + "\\entry" + std::to_string(i) + ".bin";
}

struct Corpus {
    std::vector<std::string> names;   // relative to the data folder
    std::vector<std::string> packed;  // the zlib stream of each entry
    std::vector<size_t> sizes;
    size_t totalBytes = 0;
    std::string folder;
};

void WriteArchive(const std::string& path, ArchiveWriter& writer) {
    const std::string bytes = writer.Finish();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One data archive per cipher mode, plus `extra` archives in front that hold other names.
const Corpus& GetCorpus() {
    static const Corpus corpus = [] {
        Corpus c;
        c.folder = (std::filesystem::temp_directory_path() / "quarnell-bench").string();
        std::filesystem::create_directories(c.folder);
        std::mt19937 rng(7);
        ArchiveWriter plain, modeA(0x0200), modeB(0x0200);
        for (int i = 0; i < kEntries; ++i) {
            const std::string content = Content(EntrySize(i, rng), rng);
            c.names.push_back(Name(i));
            c.sizes.push_back(content.size());
            c.totalBytes += content.size();
            uLongf length = compressBound(static_cast<uLong>(content.size()));
            std::string stream(length, '\0');
            compress(reinterpret_cast<Bytef*>(stream.data()), &length,
                     reinterpret_cast<const Bytef*>(content.data()), static_cast<uLong>(content.size()));
            stream.resize(length);
            c.packed.push_back(stream);
            plain.Add("data\\" + Name(i), content);
            modeA.Add("data\\a\\" + Name(i), content, true, ArchiveCipher::A);
            modeB.Add("data\\b\\" + Name(i), content, true, ArchiveCipher::B);
        }
        WriteArchive(c.folder + "/plain.dpf", plain);
        WriteArchive(c.folder + "/a.dpf", modeA);
        WriteArchive(c.folder + "/b.dpf", modeB);
        for (int k = 0; k < 8; ++k) {
            ArchiveWriter other;
            for (int i = 0; i < kEntries; ++i)
                other.Add("data\\other" + std::to_string(k) + "\\" + Name(i), "x");
            WriteArchive(c.folder + "/other" + std::to_string(k) + ".dpf", other);
        }
        return c;
    }();
    return corpus;
}

void OpenArchives(int extra) {
    const Corpus& c = GetCorpus();
    g_archiveSet.RemoveAll();
    for (const char* name : {"/plain.dpf", "/a.dpf", "/b.dpf"}) g_archiveSet.AddPak(c.folder + name);
    for (int k = 0; k < extra; ++k) g_archiveSet.AddPak(c.folder + "/other" + std::to_string(k) + ".dpf");
}

void BM_CFileReadAll(benchmark::State& state) {
    const Corpus& c = GetCorpus();
    OpenArchives(0);
    const std::string prefix = state.range(0) == 0 ? "" : state.range(0) == 1 ? "a\\" : "b\\";
    for (auto _ : state) {
        for (const std::string& name : c.names) {
            CFile file;
            if (!file.Open(prefix + name)) state.SkipWithError("entry not found");
            benchmark::DoNotOptimize(file.GetBuffer());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.totalBytes));
    state.SetLabel(state.range(0) == 0 ? "plain" : state.range(0) == 1 ? "cipher A" : "cipher B");
}
BENCHMARK(BM_CFileReadAll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BareUncompress(benchmark::State& state) {
    const Corpus& c = GetCorpus();
    std::vector<uint8_t> dest(300000);
    for (auto _ : state) {
        for (size_t i = 0; i < c.packed.size(); ++i) {
            uLongf length = static_cast<uLongf>(c.sizes[i]);
            uncompress(dest.data(), &length, reinterpret_cast<const Bytef*>(c.packed[i].data()),
                       static_cast<uLong>(c.packed[i].size()));
            benchmark::DoNotOptimize(dest.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.totalBytes));
}
BENCHMARK(BM_BareUncompress)->Unit(benchmark::kMillisecond);

void BM_BareLibdeflate(benchmark::State& state) {
    const Corpus& c = GetCorpus();
    std::vector<uint8_t> dest(300000);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        for (size_t i = 0; i < c.packed.size(); ++i) {
            libdeflate_zlib_decompress(d, c.packed[i].data(), c.packed[i].size(), dest.data(), c.sizes[i],
                                       nullptr);
            benchmark::DoNotOptimize(dest.data());
        }
    }
    libdeflate_free_decompressor(d);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.totalBytes));
}
BENCHMARK(BM_BareLibdeflate)->Unit(benchmark::kMillisecond);

// One lower-bound search per archive: the cost grows by one search per archive in front.
void BM_LookupBehindArchives(benchmark::State& state) {
    const Corpus& c = GetCorpus();
    OpenArchives(static_cast<int>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsFileExist(c.names[i], false));
        i = (i + 1) % c.names.size();
    }
}
BENCHMARK(BM_LookupBehindArchives)->Arg(0)->Arg(2)->Arg(8);

}  // namespace

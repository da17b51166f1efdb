// Archive entry lookup and reads through CFile, against bare zlib uncompress and bare libdeflate
// of the same streams, over entries as game data has them: the demo archive, table texts, pictures.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/archive.h"
#include "core/file.h"
#include "support/common/temp_dir.h"
#include "writers/archive_writer.h"
#include "writers/bmp_writer.h"

namespace {

constexpr int kTexts = 2400, kPictures = 300;
constexpr size_t kSmallEntry = 4096;

// A table text: numbered rows of made-up words and numbers, as the client's text tables hold them.
std::string TableText(size_t size, std::mt19937& rng) {
    static const char* const kSyllables[] = {"ka",  "lo",  "mir", "ten", "vos", "ul",  "dra", "pel",
                                             "sun", "ith", "ar",  "gho", "nel", "bri", "tas", "om"};
    std::string out;
    for (int row = 1; out.size() < size; ++row) {
        out += std::to_string(1000 + row) + "#";
        for (uint32_t n = 2 + rng() % 3; n > 0; --n) out += kSyllables[rng() % 16];
        out += "#" + std::to_string(rng() % 500) + "#\n";
    }
    out.resize(size);
    return out;
}

// A picture: soft gradients under a few flat shapes, as interface pictures and textures have them.
std::string Picture(std::mt19937& rng) {
    const int side = 64 << (rng() % 3);
    std::vector<uint32_t> pixels(static_cast<size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[static_cast<size_t>(y * side + x)] =
                static_cast<uint32_t>((x * 255 / side) << 16 | (y * 255 / side) << 8 | ((x ^ y) & 0x1F));
    for (int shape = 0; shape < 6; ++shape) {
        const int x0 = static_cast<int>(rng() % side), y0 = static_cast<int>(rng() % side);
        const uint32_t colour = rng() & 0xFFFFFF;
        for (int y = y0; y < std::min(side, y0 + side / 4); ++y)
            for (int x = x0; x < std::min(side, x0 + side / 3); ++x)
                pixels[static_cast<size_t>(y * side + x)] = colour;
    }
    return WriteBmp24(side, side, pixels);
}

// Every entry of the demo data archive, which the demo builder writes with our format writers.
std::vector<std::string> DemoEntries() {
    std::vector<std::string> out;
    g_archiveSet.RemoveAll();
    if (!g_archiveSet.AddPak(QN_DEMO_DIR "/data.dpf")) return out;
    for (const CArchiveEntry& e : g_archiveSet.GetPak(0).GetEntries()) {
        uint32_t size = 0;
        const FileBytes bytes = g_archiveSet.ReadFromPaks(e.name.GetText(), size);
        if (bytes && size > 0) out.emplace_back(reinterpret_cast<const char*>(bytes.get()), size);
    }
    g_archiveSet.RemoveAll();
    return out;
}

std::string Name(size_t i) {
    return "bench\\" + std::to_string(i % 40) + "\\entry" + std::to_string(i) + ".bin";
}

struct Corpus {
    std::vector<std::string> names;   // relative to the data folder
    std::vector<std::string> packed;  // the zlib stream of each entry
    std::vector<size_t> sizes;
    std::vector<size_t> smallTexts;  // the entries of table text under kSmallEntry bytes
    size_t totalBytes = 0, smallTextBytes = 0;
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
        static const testing_support::TempDir scratch("bench-archive");
        c.folder = scratch.path();
        std::mt19937 rng(7);
        std::vector<std::string> contents = DemoEntries();
        for (int i = 0; i < kTexts; ++i) {
            // Mostly short rows of a table, now and then a long one.
            const size_t size = i % 40 == 0 ? 20000 + rng() % 60000 : 100 + rng() % 3000;
            if (size < kSmallEntry) c.smallTexts.push_back(contents.size());
            contents.push_back(TableText(size, rng));
        }
        for (int i = 0; i < kPictures; ++i) contents.push_back(Picture(rng));
        ArchiveWriter plain, modeA(0x0200), modeB(0x0200);
        for (size_t i = 0; i < contents.size(); ++i) {
            const std::string& content = contents[i];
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
        for (size_t i : c.smallTexts) c.smallTextBytes += c.sizes[i];
        WriteArchive(c.folder + "/plain.dpf", plain);
        WriteArchive(c.folder + "/a.dpf", modeA);
        WriteArchive(c.folder + "/b.dpf", modeB);
        for (int k = 0; k < 8; ++k) {
            ArchiveWriter other;
            for (size_t i = 0; i < contents.size(); ++i)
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
    std::vector<uint8_t> dest(*std::max_element(c.sizes.begin(), c.sizes.end()));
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
    std::vector<uint8_t> dest(*std::max_element(c.sizes.begin(), c.sizes.end()));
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

// Small texts, where the per-entry cost of a read shows next to the inflating. The pair: both find
// each entry by its name, take a fresh block of its size and inflate its stream into it; CFile through
// the archive set's hashed lookup in the plain archive, the baseline through a hash map of the names
// and libdeflate over the same streams in memory.
void BM_CFileSmallTexts(benchmark::State& state) {
    const Corpus& c = GetCorpus();
    OpenArchives(0);
    for (auto _ : state) {
        for (size_t i : c.smallTexts) {
            CFile file;
            if (!file.Open(c.names[i])) state.SkipWithError("entry not found");
            benchmark::DoNotOptimize(file.GetBuffer());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.smallTextBytes));
}
BENCHMARK(BM_CFileSmallTexts)->Unit(benchmark::kMillisecond);

void BM_LibdeflateSmallTexts(benchmark::State& state) {
    const Corpus& c = GetCorpus();
    std::unordered_map<std::string, size_t> byName;
    for (size_t i = 0; i < c.names.size(); ++i) byName.emplace(c.names[i], i);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        for (size_t i : c.smallTexts) {
            const size_t at = byName.find(c.names[i])->second;
            const std::unique_ptr<uint8_t[]> dest(new uint8_t[c.sizes[at]]);
            libdeflate_zlib_decompress(d, c.packed[at].data(), c.packed[at].size(), dest.get(), c.sizes[at],
                                       nullptr);
            benchmark::DoNotOptimize(dest.get());
        }
    }
    libdeflate_free_decompressor(d);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.smallTextBytes));
}
BENCHMARK(BM_LibdeflateSmallTexts)->Unit(benchmark::kMillisecond);

// One hashed probe per archive: the cost grows by one probe per archive in front.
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

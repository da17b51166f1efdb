// The replay driver of the normal build: runs the fuzz target named first over the files of the
// folders (or files) named after it, then over a short, fixed series of mutations of them. A crash
// or sanitizer report ends the process with a failure, and the input that caused it stays in
// fuzz_<target>.input.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_replay_targets.h"
#include "platform/clock.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string g_inputFile;
int g_inputFd = -1;
int (*g_target)(const uint8_t* data, size_t size) = nullptr;

// Each input is saved before it runs: whatever ends the process, the last one is there to replay.
// The file stays open and is overwritten in place; opening and emptying it per input cost more
// than most targets' own work.
void Run(const Bytes& input) {
    if (g_inputFd >= 0 &&
        (pwrite(g_inputFd, input.data(), input.size(), 0) != static_cast<ssize_t>(input.size()) ||
         ftruncate(g_inputFd, static_cast<off_t>(input.size())) != 0))
        std::perror("replay: saving the input");
    // A buffer of exactly the input's size, as libFuzzer hands it: a vector's spare capacity would
    // hide a read past the end from the address sanitizer.
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[input.size()]);
    std::copy(input.begin(), input.end(), exact.get());
    g_target(exact.get(), input.size());
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<Bytes> ReadSeeds(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(argv[i], ec)) files.emplace_back(argv[i]);
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // a fixed order, so every run is the same
    std::vector<Bytes> seeds;
    for (const auto& file : files) seeds.push_back(ReadBytes(file));
    return seeds;
}

// splitmix64: small and the same everywhere.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n ? Next() % n : 0; }
};

// Values that sizes, counts and offsets go wrong with.
constexpr uint32_t kEdgeValues[] = {0,       1,          2,          0x7F,       0x80,
                                    0xFF,    0x100,      0x7FFF,     0x8000,     0xFFFF,
                                    0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

void Mutate(Bytes& b, Random& r) {
    switch (r.Below(6)) {
        case 0:  // flip a bit
            if (!b.empty()) b[r.Below(b.size())] ^= static_cast<uint8_t>(1u << r.Below(8));
            break;
        case 1:  // a random byte
            if (!b.empty()) b[r.Below(b.size())] = static_cast<uint8_t>(r.Next());
            break;
        case 2: {  // an edge value over 1, 2 or 4 bytes
            const uint32_t v = kEdgeValues[r.Below(std::size(kEdgeValues))];
            const size_t width = size_t{1} << r.Below(3);
            if (b.size() < width) break;
            const size_t at = r.Below(b.size() - width + 1);
            for (size_t i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
            break;
        }
        case 3:  // cut the end off
            b.resize(r.Below(b.size() + 1));
            break;
        case 4: {  // insert a few random bytes
            const size_t at = r.Below(b.size() + 1);
            const size_t n = 1 + r.Below(8);
            Bytes extra(n);
            for (auto& e : extra) e = static_cast<uint8_t>(r.Next());
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
            break;
        }
        default: {  // erase a range
            if (b.empty()) break;
            const size_t at = r.Below(b.size());
            const size_t n = 1 + r.Below(std::min<size_t>(16, b.size() - at));
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                    b.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
    }
}

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const FuzzReplayTarget& target : g_fuzzReplayTargets)
        if (name == target.name) g_target = target.run;
    if (!g_target) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET [SEED_FOLDER_OR_FILE...]; no target \"%s\"\n",
                     std::string(name).c_str());
        return 2;
    }
    g_inputFile = std::filesystem::absolute("fuzz_" + std::string(name) + ".input").string();
    g_inputFd = open(g_inputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (g_inputFd < 0) std::perror("replay: the input file");
    std::fprintf(stderr, "replay: each input is saved as %s before it runs\n", g_inputFile.c_str());
    const std::vector<Bytes> seeds = ReadSeeds(argc, argv);
    for (const Bytes& seed : seeds) Run(seed);

    // Bounded both ways: the count keeps runs alike, the time keeps a slow machine's CI short.
    const long mutations = EnvNumber("QN_FUZZ_MUTATIONS", 3000);
    const uint32_t budgetMs = static_cast<uint32_t>(EnvNumber("QN_FUZZ_MS", 3000));
    const uint32_t start = platform::NowMs();
    Random random{0x5175A12E11ull};
    long done = 0;
    for (; done < mutations && platform::NowMs() - start < budgetMs; ++done) {
        Bytes input = seeds.empty() ? Bytes{} : seeds[random.Below(seeds.size())];
        const size_t steps = 1 + random.Below(4);
        for (size_t i = 0; i < steps; ++i) Mutate(input, random);
        Run(input);
    }
    if (g_inputFd >= 0) close(g_inputFd);
    std::remove(g_inputFile.c_str());
    std::printf("replay: %zu seeds, %ld mutations\n", seeds.size(), done);
    return 0;
}

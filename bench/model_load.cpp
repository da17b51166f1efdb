// Scene model loading: a model of 20 000 faces loaded by its reader, next to a plain read of its bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/file.h"
#include "res/model_res.h"
#include "support/common/temp_dir.h"
#include "support/offscreen_display.h"
#include "writers/bmp_writer.h"
#include "writers/model_writer.h"

namespace {

constexpr const char* kName = "model\\grid.rsm";

// A game folder holding the generated model, made the working folder for the run, and the display
// device open on an offscreen window, so the model's texture is a real one.
struct Setup {
    std::string bytes;
    bool ok = false;

    Setup() {
        ok = OpenOffscreenDisplay(64, 64);
        static const testing_support::TempDir scratch("bench-model");
        const auto data = std::filesystem::path(scratch.path()) / "data";
        const auto put = [&data](const char* folder, const char* name, const std::string& content) {
            std::filesystem::create_directories(data / folder);
            std::ofstream(data / folder / name, std::ios::binary)
                .write(content.data(), static_cast<std::streamsize>(content.size()));
        };
        bytes = WriteModel(MakeGridModel(100));  // 101 x 101 vertices, 20 000 faces
        put("model", "grid.rsm", bytes);
        put("texture", "grid.bmp", WriteBmp24(64, 64, std::vector<uint32_t>(64 * 64, 0x808080)));
        std::filesystem::current_path(data.parent_path());
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void BM_PlainRead(benchmark::State& state) {
    TheSetup();
    for (auto _ : state) {
        CFile file;
        benchmark::DoNotOptimize(file.Open(kName));
        benchmark::DoNotOptimize(file.GetBuffer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TheSetup().bytes.size()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_ModelLoad(benchmark::State& state) {
    if (!TheSetup().ok) return state.SkipWithError("no display device");
    for (auto _ : state) {
        C3dModelRes model;
        if (!model.Load(kName)) state.SkipWithError("the model did not load");
        benchmark::DoNotOptimize(model.m_nodes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TheSetup().bytes.size()));
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

// Scene model loading: a model of 20 000 faces loaded by its reader, next to a plain read of its bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/file.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "res/model_res.h"
#include "writers/model_writer.h"

namespace {

constexpr const char* kName = "model\\grid.rsm";

// A game folder holding the generated model, made the working folder for the run, and the display
// device open on an offscreen window, so the model's texture is a real one.
struct Setup {
    std::string bytes;
    bool ok = false;

    Setup() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::WindowCreateParams params;
        params.title = "bench";
        params.clientWidth = 64;
        params.clientHeight = 64;
        ok = platform::CreateMainWindow(params) &&
             g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice, nullptr,
                                  6) >= 0;
        const auto folder = std::filesystem::temp_directory_path() / "quarnell-bench-model";
        std::filesystem::create_directories(folder / "data" / "model");
        bytes = WriteModel(MakeGridModel(100));  // 101 x 101 vertices, 20 000 faces
        std::ofstream(folder / "data" / "model" / "grid.rsm", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::filesystem::current_path(folder);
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

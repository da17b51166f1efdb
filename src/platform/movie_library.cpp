// Loading the video library with dlopen, once, the first time a movie opens.
#include "platform/movie_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace platform::movie {
namespace {

// The libraries by the major versions the headers describe, so a build never mixes versions.
struct Handles {
    void* avutil = nullptr;
    void* avcodec = nullptr;
    void* avformat = nullptr;
    void* swscale = nullptr;
    void* swresample = nullptr;
};

struct Loaded {
    std::once_flag once;
    bool ok = false;
    MovieLibrary library;
} g_loaded;

void* OpenVersion(const char* name, int major) {
    const std::string file = std::string("lib") + name + ".so." + std::to_string(major);
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// Kept open for the rest of the process: the pointers stay valid, and FFmpeg is not made to unload.
bool Load(MovieLibrary& library) {
    Handles h;
    h.avutil = OpenVersion("avutil", LIBAVUTIL_VERSION_MAJOR);
    h.avcodec = OpenVersion("avcodec", LIBAVCODEC_VERSION_MAJOR);
    h.avformat = OpenVersion("avformat", LIBAVFORMAT_VERSION_MAJOR);
    h.swscale = OpenVersion("swscale", LIBSWSCALE_VERSION_MAJOR);
    h.swresample = OpenVersion("swresample", LIBSWRESAMPLE_VERSION_MAJOR);
    bool ok = true;
#define QN_MOVIE_FUNCTION_LOOKUP(lib, name)                                                         \
    library.name = h.lib ? reinterpret_cast<decltype(library.name)>(dlsym(h.lib, #name)) : nullptr; \
    ok = ok && library.name != nullptr;
    QN_MOVIE_FUNCTIONS(QN_MOVIE_FUNCTION_LOOKUP)
#undef QN_MOVIE_FUNCTION_LOOKUP
    return ok;
}

}  // namespace

const MovieLibrary* LoadMovieLibrary() {
    std::call_once(g_loaded.once, [] { g_loaded.ok = Load(g_loaded.library); });
    return g_loaded.ok ? &g_loaded.library : nullptr;
}

}  // namespace platform::movie

// Linked programs kept on disk: a later context links them from there, and a binary that cannot be
// used is compiled again and replaced, drawing the same either way.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/common/temp_dir.h"
#include "support/display_fixture.h"

using namespace platform;
using testing_support::TempDir;

namespace {

// Points the cache folder at a test's own while it lives; the suite's other tests keep theirs.
class CacheHome {
public:
    explicit CacheHome(const std::string& folder) {
        if (const char* was = std::getenv("XDG_CACHE_HOME")) m_was = was;
        setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    ~CacheHome() {
        if (m_was)
            setenv("XDG_CACHE_HOME", m_was->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }
    CacheHome(const CacheHome&) = delete;
    CacheHome& operator=(const CacheHome&) = delete;

private:
    std::optional<std::string> m_was;
};

// The kept binaries with their inode numbers, which a rewrite (a rename over the name) changes.
std::vector<std::pair<std::string, ino_t>> Kept(const std::string& folder) {
    std::vector<std::pair<std::string, ino_t>> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        files.emplace_back(entry.path().string(), info.st_ino);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST_F(DisplayTest, LinkedProgramsAreKeptAndLinkedFromDiskInTheNextContext) {
    const TempDir cache;
    const CacheHome cacheHome(cache.path());
    const std::string folder = cache.path() + "/quarnell/programs";
    // Each round a device of its own, so its variants are made afresh.
    const auto drawnSquare = [&] {
        Open();
        g_displayDevice.Device()->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        g_displayDevice.Clear(0xFF00FF00);
        DrawQuad(nullptr, 4, 4, 12, 12, 0xFF204060);
        const std::vector<uint32_t> screen = ReadScreen();
        EXPECT_EQ(g_displayDevice.Release(), 0);
        return screen;
    };
    const std::vector<uint32_t> compiled = drawnSquare();
    EXPECT_EQ(At(compiled, 8, 8), 0x204060u);
    const auto kept = Kept(folder);
    ASSERT_FALSE(kept.empty());

    EXPECT_EQ(drawnSquare(), compiled);
    EXPECT_EQ(Kept(folder), kept) << "a kept program was compiled and written again";

    // Another driver's binary, or a damaged one, as the driver sees it.
    for (const auto& [path, inode] : kept) {
        const auto size = std::filesystem::file_size(path);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(size - 16));
        file.write("not a binary....", 16);
    }
    EXPECT_EQ(drawnSquare(), compiled);
    const auto rewritten = Kept(folder);
    ASSERT_EQ(rewritten.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_NE(rewritten[i].second, kept[i].second) << kept[i].first;
    EXPECT_EQ(drawnSquare(), compiled);
    EXPECT_EQ(Kept(folder), rewritten);
}

// Until the device has put a frame up, a blend of full alpha is drawn blended, with the program its
// translucent neighbours use, so a first start builds one less before its first frame; from then on
// it is a copy, with a program of its own, and the same pixels.
TEST_F(DisplayTest, FullAlphaBlendsShareTheTranslucentOnesProgramUntilAFrameIsUp) {
    const TempDir cache;
    const CacheHome cacheHome(cache.path());
    const std::string folder = cache.path() + "/quarnell/programs";
    Open();
    Device3D* d = g_displayDevice.Device();
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    d->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 1);
    d->SetRenderState(D3DRENDERSTATE_ALPHAREF, 1);
    g_displayDevice.Clear(0xFF0000FF);
    DrawQuad(nullptr, 4, 4, 12, 12, 0x80FFFFFF);
    DrawQuad(nullptr, 20, 4, 28, 12, 0xFF204060);
    EXPECT_EQ(At(ReadScreen(), 24, 8), 0x204060u);
    EXPECT_EQ(Kept(folder).size(), 1u);

    g_displayDevice.ShowFrame(false);
    g_displayDevice.Clear(0xFF0000FF);
    DrawQuad(nullptr, 20, 4, 28, 12, 0xFF204060);
    EXPECT_EQ(At(ReadScreen(), 24, 8), 0x204060u);
    EXPECT_EQ(Kept(folder).size(), 2u);
    d->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

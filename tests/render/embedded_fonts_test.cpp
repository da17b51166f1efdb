// Embedded faces: ".eot" files of every version installed for the process, the results of refused files,
// the missing font folder, and fonts of the embedded face kinds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/client_info.h"
#include "render/dc.h"
#include "render/embedded_fonts.h"
#include "render/font_dc.h"
#include "support/test_env.h"
#include "writers/eot_writer.h"

using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// A free TrueType face of the build machine, wrapped by our own writer.
std::vector<uint8_t> SampleFont() {
    const std::string bytes = testing_support::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return {bytes.begin(), bytes.end()};
}

std::u16string Wide(const char* s) { return std::u16string(s, s + std::strlen(s)); }

// The death tests run in the thread-safe style: their process starts the test over, with none of
// the threads that a fork would strand (the GL driver's exit handler joins them), and ends inside
// the statement past every destructor. The folders that process made go at its exit.
void RemoveAtExit(const TempDir& folder) {
    static std::vector<std::string> folders;
    static const bool registered = std::atexit([] {
                                       std::error_code ignored;
                                       for (const std::string& path : folders)
                                           std::filesystem::remove_all(path, ignored);
                                   }) == 0;
    if (registered) folders.push_back(folder.path());
}

class EmbeddedFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = SampleFont();
        ASSERT_FALSE(font.empty());
        CEmbedFont::LoadT2Embed();
    }
    void TearDown() override { CEmbedFont::UnloadAll(); }

    int32_t Load(const std::string& name, const std::string& bytes) {
        WriteFile(dir / name, bytes);
        EmbeddedFontRef ref = nullptr;
        return CEmbedFont::LoadFont(&ref, name.c_str(), (dir / name).c_str());
    }

    TempDir dir;
    std::vector<uint8_t> font;
};

}  // namespace

TEST_F(EmbeddedFontTest, FilesOfEveryVersionInstallAndBadOnesAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        int32_t want;
    } const cases[] = {
        {"A_10.eot", WriteEot(font, u"A_10.eot", kEotVersion1), 1},
        {"B_10.eot", WriteEot(font, u"B_10.eot", kEotVersion21), 1},
        {"C_10.eot", WriteEot(font, u"C_10.eot", kEotVersion22, kEotFlagXor), 1},
        {"A_10.eot", WriteEot(font, u"A_10.eot"), 2},
        {"D_10.eot", WriteEot(font, u"D_10.eot", kEotVersion21, kEotFlagCompressed), -4},
        {"E_10.eot", WriteEot(font, u"E_10.eot").substr(0, 60), -5},
        {"F_10.eot", std::string(200, 'x'), -5},
        {"G_10.eot", WriteEot(std::vector<uint8_t>(500, 7), u"G_10.eot"), -3},
    };
    for (const Case& c : cases) EXPECT_EQ(Load(c.name, c.bytes), c.want) << c.name;
    // A header whose size fields point past the file.
    std::string bad = WriteEot(font, u"H_10.eot");
    bad[4] = bad[5] = bad[6] = char(0xFF);
    EXPECT_EQ(Load("H_10.eot", bad), -5);

    EmbeddedFontRef ref = nullptr;
    EXPECT_EQ(CEmbedFont::LoadFont(&ref, "none.eot", (dir / "none.eot").c_str()), -2);
    CEmbedFont::Instance()->m_library = nullptr;
    EXPECT_EQ(Load("I_10.eot", WriteEot(font, u"I_10.eot")), -2);
}

TEST_F(EmbeddedFontTest, EmbeddedFacesDrawThirteenPixelsHighWhateverTheHeight) {
    ASSERT_EQ(Load(kEmbeddedFontFiles[0], WriteEot(font, Wide(kEmbeddedFontFiles[0]))), 1);
    CDCBitmap dc(64, 32);
    CFontDC text;
    text.Attach(&dc);
    platform::gdi::Size sizes[3];
    const int heights[3] = {13, 20, 30};
    for (int i = 0; i < 3; ++i) {
        text.SelectFont(kFirstEmbeddedFace, heights[i], 0);
        text.GetTextExtent(&sizes[i], "Wg", 2, 129);
    }
    text.Detach();
    EXPECT_GT(sizes[0].cx, 0);
    EXPECT_GE(sizes[0].cy, 13);
    EXPECT_LE(sizes[0].cy, 16);
    for (int i = 1; i < 3; ++i) EXPECT_EQ(sizes[i].cx, sizes[0].cx) << heights[i];
}

TEST(EmbeddedFontDeathTest, MissingFontFolderEndsTheProcessNamingThePath) {
    TempDir empty;
    const std::string path = empty.path() + "\\System\\Font\\" + kEmbeddedFontFiles[0];
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RemoveAtExit(empty);
            if (chdir(empty.path().c_str()) != 0) std::_Exit(3);
            CEmbedFont::LoadT2Embed();
            EmbeddedFontRef ref;
            CEmbedFont::FindFontFile(&ref, kEmbeddedFontFiles[0]);
            std::_Exit(4);
        },
        ::testing::ExitedWithCode(0), "System\\\\Font\\\\Quill_10\\.eot");
}

// Start-up only checks that the faces are there; they are installed when a font of an embedded kind is
// first made, and a missing file still ends the process before any is.
TEST_F(EmbeddedFontTest, FacesFoundAtStartInstallAtTheirFirstFont) {
    for (const char* name : kEmbeddedFontFiles)
        WriteFile(dir / (std::string("System/Font/") + name), WriteEot(font, Wide(name)));
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    CEmbedFont::FindFontFilesLater();
    EmbeddedFontRef ref = nullptr;
    const std::string last = dir.path() + "/System/Font/" + kEmbeddedFontFiles[8];
    EXPECT_EQ(CEmbedFont::LoadFont(&ref, kEmbeddedFontFiles[8], last.c_str()), 1) << "installed at start";
    CDCBitmap dc(64, 32);
    CFontDC text;
    text.Attach(&dc);
    text.SelectFont(kFirstEmbeddedFace + 1, 17, 0);
    platform::gdi::Size size{};
    text.GetTextExtent(&size, "Wg", 2, 129);
    text.Detach();
    ASSERT_EQ(chdir(before), 0);
    EXPECT_GT(size.cx, 0);
    for (const char* name : kEmbeddedFontFiles) {
        const std::string path = dir.path() + "/System/Font/" + name;
        EXPECT_EQ(CEmbedFont::LoadFont(&ref, name, path.c_str()), 2) << name;
    }

    TempDir partial;
    for (const char* name : kEmbeddedFontFiles)
        if (name != kEmbeddedFontFiles[4])
            WriteFile(partial / (std::string("System/Font/") + name), WriteEot(font, Wide(name)));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RemoveAtExit(dir);
            RemoveAtExit(partial);
            if (chdir(partial.path().c_str()) != 0) std::_Exit(3);
            CEmbedFont::FindFontFilesLater();
            std::_Exit(4);
        },
        ::testing::ExitedWithCode(0), "System\\\\Font\\\\Cinder_10\\.eot");
}

// The embedded faces: ".eot" files under System\Font installed for the process by the platform's loader.
#include "render/embedded_fonts.h"

#include <cstdlib>

#include "core/error_box.h"
#include "core/text_utils.h"
#include "platform/file_io.h"
#include "platform/fs.h"
#include "platform/gdi.h"

// Checks that the nine face files exist and installs each under its file name as family.
// LoadT2Embed makes the instance holding the installer, FindFontFilesLater checks the files and
// raises a pending flag, and InstallPending, which the font cache calls before it creates an
// embedded font, does the installing. LoadT2Embed therefore has to run before that first request.
// The cache picks a name by face kind minus 20, so the order here is fixed.
const char* const kEmbeddedFontFiles[9] = {"Quill_10.eot",  "Lantern_10.eot", "Harbor_10.eot",
                                           "Meadow_10.eot", "Cinder_10.eot",  "Willow_10.eot",
                                           "Pebble_10.eot", "Thistle_10.eot", "Marble_10.eot"};

namespace {

int InstallEot(const char* path, const char* familyName) {
    return platform::gdi::LoadEmbeddedFontFile(path, familyName);
}

}  // namespace

void CEmbedFont::LoadT2Embed() {
    s_instance = new CEmbedFont;
    s_instance->m_library = InstallEot;
}

std::string CEmbedFont::FontFilePath(const char* fileName) {
    return platform::fs::CurrentDirectory() + "\\System\\Font\\" + fileName;
}

void CEmbedFont::RequireFontFile(const std::string& path) {
    platform::File probe;
    if (probe.Open(path, platform::FileMode::Read)) return;
    ShowErrorBox(FormatStr("%s 파일 없음!", path.c_str()));
    std::exit(0);
}

int32_t CEmbedFont::FindFontFile(EmbeddedFontRef* out, const char* fileName) {
    const std::string path = FontFilePath(fileName);
    RequireFontFile(path);
    if (!s_instance) return 0;
    return LoadFont(out, fileName, path.c_str());
}

void CEmbedFont::FindFontFilesLater() {
    for (const char* fileName : kEmbeddedFontFiles) RequireFontFile(FontFilePath(fileName));
    s_installPending = true;
}

void CEmbedFont::InstallPending() {
    if (!s_installPending) return;
    // Lowered before the loop, so the faces get one attempt: a refused face is not tried again at
    // every later font request.
    s_installPending = false;
    for (const char* fileName : kEmbeddedFontFiles) {
        EmbeddedFontRef font = nullptr;
        FindFontFile(&font, fileName);
    }
}

// Only a fresh install, result 1, sets out. A name that already exists gives 2 and leaves out
// null, so callers must tell it from failure by the return value, which is negative for each
// failure.
int32_t CEmbedFont::LoadFont(EmbeddedFontRef* out, const char* fileName, const char* path) {
    *out = nullptr;
    if (!s_instance || !s_instance->m_library) return -2;
    const int result = s_instance->m_library(path ? path : fileName, fileName);
    switch (result) {
        case platform::gdi::kEmbedOk: *out = fileName; return 1;
        case platform::gdi::kEmbedNameExists: return 2;
        case platform::gdi::kEmbedFontRefused: return -3;
        case platform::gdi::kEmbedUnsupported: return -4;
        case platform::gdi::kEmbedNotEmbeddedFont: return -5;
        default: return result < 0 ? -2 : -1;
    }
}

void CEmbedFont::UnloadAll() {
    platform::gdi::RemovePrivateFonts();
    s_installPending = false;
    delete s_instance;
    s_instance = nullptr;
}

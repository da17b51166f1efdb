// The demo game folder's interface skins: one as a folder, one as a zip archive.
#include "demo_skins.h"

#include <cstdint>

#include "writers/ui_pictures.h"
#include "writers/zip_writer.h"

namespace {

// The basic chip with its first cells, the frame body and text colours, changed.
std::vector<uint32_t> DemoSkinChip(uint32_t body, uint32_t text) {
    std::vector<uint32_t> cells = ColorChipCells();
    cells[0] = body;
    cells[1] = text;
    return cells;
}

// Skin picture names use '\\' as the client does; on disk and in the zip they take '/'.
std::string DemoSkinSlashes(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoSkinFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    const std::string folder = std::string("skin/") + kDemoFolderSkinName + "/";
    for (auto& [name, bytes] : TitleBarAndChipPictures(0x90A0B0, 0x405060, DemoSkinChip(0xD8DEE4, 0x102030)))
        files.push_back({folder + DemoSkinSlashes(name), std::move(bytes)});
    std::vector<ZipWriterEntry> entries;
    for (auto& [name, bytes] : TitleBarAndChipPictures(0xF0B070, 0xB04820, DemoSkinChip(0xF8E8D0, 0x501808)))
        entries.push_back({DemoSkinSlashes(name), std::move(bytes), true});
    files.push_back({std::string("skin/") + kDemoZipSkinName + ".zip", WriteZip(entries)});
    return files;
}

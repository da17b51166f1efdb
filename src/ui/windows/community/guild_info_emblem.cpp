// The information page's emblem files: the list of the emblem folder and the upload's bytes.
#include <zlib.h>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "core/file.h"
#include "core/text_utils.h"
#include "platform/fs.h"
#include "res/bitmap_res.h"
#include "ui/windows/community/guild_info_manage_wnd.h"

namespace {

constexpr int kGuildEmblemSide = 24;

}  // namespace

std::string UIGuildInfoManageWnd::EmblemFolder() {
    const auto& owners = g_clientContext.Owners();
    const std::string base =
        owners.getProgramFolder ? owners.getProgramFolder() : platform::fs::CurrentDirectory();
    return base + "\\emblem\\";
}

void UIGuildInfoManageWnd::ListEmblemFiles() {
    m_emblemFiles.clear();
    ListFolder(m_emblemFiles, EmblemFolder(), "*.bmp");
}

// The file is read once: the bytes that pass the size check are the bytes sent. Compressed into a
// buffer that always holds the result, and refused when that passes what one upload carries.
bool UIGuildInfoManageWnd::PrepareEmblem(const std::string& name) {
    m_emblemData.clear();
    CFile file;
    if (!file.Open(EmblemFolder() + name, CFile::kRead, false, true)) return false;
    CBitmapRes bitmap;
    if (!bitmap.LoadByExtension(name.c_str(), file.GetBuffer(), file.GetLength(), false)) return false;
    if (bitmap.m_width != kGuildEmblemSide || bitmap.m_height != kGuildEmblemSide) return false;
    uLongf length = compressBound(file.GetLength());
    std::vector<uint8_t> packed(length);
    if (compress(packed.data(), &length, file.GetBuffer(), file.GetLength()) != Z_OK) return false;
    if (length > kMaxEmblemBytes) return false;
    packed.resize(length);
    m_emblemData = std::move(packed);
    return true;
}

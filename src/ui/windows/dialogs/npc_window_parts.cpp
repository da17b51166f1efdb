// The NPC windows' saved place and replay text rows.
#include "ui/windows/dialogs/npc_window_parts.h"

#include <algorithm>

#include "ui/rect_info.h"
#include "ui/window.h"

void StoreWindowRect(const UIWindow& window, WndInfo* info) {
    if (!info) return;
    info->x = window.m_x, info->y = window.m_y, info->w = window.m_w, info->h = window.m_h;
}

WndInfo* ApplyWindowRecord(UIWindow& window, WndInfo* info) {
    if (!info) return nullptr;
    // Reset must come before Move, which would otherwise take the invalid coordinates. Only the
    // position is applied; the stored size is left alone.
    if (!info->IsValid()) info->Reset();
    window.Move(info->x, info->y);
    return info;
}

void CopyRecordText(std::span<const uint8_t> payload, char (&out)[kRestoredTextBuffer]) {
    std::fill(std::begin(out), std::end(out), '\0');
    // At most 259 bytes are copied, so the last zero written by the fill survives.
    std::copy_n(payload.begin(), std::min(payload.size(), sizeof out - 1), out);
}

// The saved layout's records: checks, resets and the first-run values.
#include "ui/rect_info.h"

#include <cstring>

#include "ui/rect_info_kinds.h"
#include "ui/window_mgr.h"

namespace {

// Fills, checks and resets the window records, each steered by the kind it points to. The
// UIRectInfo constructor makes one record per kind, SetDefaults gives them start values, and
// IsValid and Reset later judge or replace a single record. Screen size is asked of g_windowMgr on
// each call, so the same record can pass on one screen and fail on a smaller one. Callers may hold
// pointers from Find, so records are changed in place and not replaced.
bool RectOnScreen(int x, int y, int w, int h) {
    return x >= 0 && x <= g_windowMgr.GetScreenWidth() - w && y >= 0 &&
           y <= g_windowMgr.GetScreenHeight() - h;
}

// A negative maximum leaves that extra unchecked; a maximum of 3 admits 0 to 3.
bool ExtrasInRange(const WndInfo& info) {
    for (int i = 0; i < 6; ++i)
        if (info.kind->extraMax[i] >= 0 && (info.extra[i] < 0 || info.extra[i] > info.kind->extraMax[i]))
            return false;
    return true;
}

// A kind's start or reset values with the screen-dependent ones filled in.
void ScreenValues(const WndInfoKind& kind, int arg, int32_t* out) {
    // Copies the whole array, so values past startCount are copied too; the caller decides how
    // many are written.
    std::memcpy(out, kind.start, sizeof(kind.start));
    const int sw = g_windowMgr.GetScreenWidth(), sh = g_windowMgr.GetScreenHeight();
    switch (kind.startRule) {
        case WndStart::kCentredDesign:
            // Scaled from a 640 by 480 layout: at 1024 by 768 this gives x 392 and y 320.
            out[0] = (sw - 640) / 2 + 200;
            out[1] = sh * 200 / 480;
            break;
        // The stored y is a distance up from the bottom edge: 119 on a height of 768 gives 649.
        case WndStart::kSubChat: out[1] = sh - kind.start[1]; break;
        case WndStart::kQuickSlot: out[0] = sw - kind.start[0]; break;
        case WndStart::kByIndex:
            ItemStoreSubWndPlace(arg, &out[0], &out[1]);
            out[2] = 140;
            out[3] = 145;
            break;
        case WndStart::kPlain: break;
    }
}

void KeepOnScreen(WndInfo& info) {
    const int sw = g_windowMgr.GetScreenWidth(), sh = g_windowMgr.GetScreenHeight();
    // Moves a window back only if it can fit: at width 1024, x 800 with w 280 becomes 744. A wider
    // window keeps its x.
    if (info.w <= sw && info.x + info.w > sw) info.x = sw - info.w;
    if (info.h <= sh && info.y + info.h > sh) info.y = sh - info.h;
}

void WriteValues(WndInfo& info, const int32_t* values, int count) {
    // Lines up the rectangle and the six extras as ten slots, so a count of 4 leaves the extras
    // alone.
    int32_t* fields[kWndInfoValues] = {&info.x, &info.y, &info.w, &info.h};
    for (int i = 0; i < 6; ++i) fields[4 + i] = &info.extra[i];
    for (int i = 0; i < count; ++i) *fields[i] = values[i];
}

}  // namespace

bool WndInfo::IsValid(int arg) const {
    if (!kind) return false;
    const int cw = kind->checkW, ch = kind->checkH;
    switch (kind->check) {
        case WndCheck::kFixed:
            return w == cw && h == ch && RectOnScreen(x, y, cw, ch) && ExtrasInRange(*this);
        case WndCheck::kAtLeast: {
            // The vendor shop's buying-store form is wider.
            const int minW = arg && std::strcmp(kind->prefix, "MERCHANTITEMSHOPWNDINFO") == 0 ? 350 : cw;
            return w >= minW && h >= ch && RectOnScreen(x, y, w, h) && ExtrasInRange(*this);
        }
        case WndCheck::kPositive: return w > 0 && h > 0 && RectOnScreen(x, y, w, h) && ExtrasInRange(*this);
        case WndCheck::kOnScreen: return RectOnScreen(x, y, w, h) && ExtrasInRange(*this);
        case WndCheck::kBasicInfo: return w == 220 && (h == 55 || h == 134) && RectOnScreen(x, y, 220, h);
        case WndCheck::kStatus:
            // The height may be 120 or 17, but the first extra must be 120 in both cases.
            return w == 280 && (h == 120 || h == 17) && extra[0] == 120 && RectOnScreen(x, y, 280, h);
        case WndCheck::kEquip:
            return w == 280 && (h == 17 || h == 167 || h == 187) && (extra[0] == 167 || extra[0] == 187) &&
                   RectOnScreen(x, y, 280, h);
        case WndCheck::kOption:
            return w == 250 && (h == 60 || h == 17) && extra[0] == 60 && RectOnScreen(x, y, 250, h);
        case WndCheck::kShortcut: return w == 280 && h <= 136 && RectOnScreen(x, y, 280, h);
        case WndCheck::kAlways: return true;
        case WndCheck::kNoWindow: return false;
    }
    return false;
}

void WndInfo::Reset(int arg) {
    if (!kind || kind->check == WndCheck::kNoWindow) return;
    // A reset list, even one with fewer than ten values, wins over the start values and is written
    // as it stands, without fitting it to the screen.
    if (kind->resetCount >= 0) {
        WriteValues(*this, kind->reset, kind->resetCount);
        return;
    }
    int32_t values[kWndInfoValues];
    ScreenValues(*kind, arg, values);
    // For kByIndex startCount covers only the stored index, while ScreenValues has worked out four
    // values.
    WriteValues(*this, values, kind->startRule == WndStart::kByIndex ? 4 : kind->startCount);
    if (arg && std::strcmp(kind->prefix, "MERCHANTITEMSHOPWNDINFO") == 0) w = 350;
    // A first place made for another screen size would leave a window that fits partly off-screen.
    if (kind->hasRect) KeepOnScreen(*this);
}

int32_t* WndInfo::Field(const char* name) {
    // Names are filled from the front, so the first null ends the search.
    for (int i = 0; kind && i < 6 && kind->extras[i]; ++i)
        if (std::strcmp(kind->extras[i], name) == 0) return &extra[i];
    return nullptr;
}

UIRectInfo::UIRectInfo() {
    for (const WndInfoKind& kind : WndInfoKinds()) {
        m_records[kind.prefix].kind = &kind;
        if (kind.saved) m_savedOrder.push_back(kind.prefix);
    }
}

void UIRectInfo::RestoreFrom(const UIRectInfo& kept) {
    // Swapping maps keeps their nodes, so the old records survive the assignment at their
    // addresses. They then take the kept values and are swapped back in; records found only in the
    // kept layout are dropped.
    std::map<std::string, WndInfo> records;
    records.swap(m_records);
    *this = kept;
    for (auto& [name, info] : records)
        if (const auto found = m_records.find(name); found != m_records.end()) info = found->second;
    m_records.swap(records);
}

WndInfo* UIRectInfo::Find(const std::string& prefix) {
    auto it = m_records.find(prefix);
    return it == m_records.end() ? nullptr : &it->second;
}

void UIRectInfo::SetDefaults() {
    if (m_defaultsSet) return;
    m_defaultsSet = true;
    for (auto& [prefix, info] : m_records) {
        const WndInfoKind& kind = *info.kind;
        // Kinds with only a reset list are left at their current values here.
        if (kind.startCount == 0) continue;
        int32_t values[kWndInfoValues];
        const int index = kind.startRule == WndStart::kByIndex ? kind.start[0] : 0;
        ScreenValues(kind, index, values);
        WriteValues(info, values, kind.startRule == WndStart::kByIndex ? 4 : kind.startCount);
    }
}

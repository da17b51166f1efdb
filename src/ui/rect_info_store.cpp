// Reading and writing the saved layout under the program key's "\UIRectInfo", value by value in one
// fixed order; loading falls back per value, saving writes the whole pass at once.
#include <bit>
#include <cmath>
#include <cstdio>

#include "platform/registry.h"
#include "ui/rect_info_kinds.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"

namespace {

namespace reg = platform::registry;

// How a value is held and what a missing or odd stored value turns into.
enum class RectValueKind : uint8_t {
    kInt,
    // The field is a single byte although a whole dword is stored, so it must not be written
    // through an int pointer, which would spill over the three bytes after it.
    kByte,
    // A float whose bit pattern is stored as a dword.
    kZoom,
    // Missing or non-zero becomes 1, so only a stored 0 turns it off.
    kDragAll,
    kCompass,
    // Takes only two values on loading: a stored 0xFFFFFFFF is kept, anything else or nothing
    // becomes 0xAAFFFFFF.
    kMinimapArgb,
    kShowOffWhenMissing,
    // A missing value becomes 1, while a stored one is taken as it is.
    kRadio
};

// Ties a registry value name to the place it lives in. The pointer leads straight into a
// UIRectInfo, so a list of these must not outlive that object, and kind must match the field's
// real type because nothing else records it.
struct RectValue {
    std::string name;
    void* field;
    RectValueKind kind;
};

constexpr uint32_t kRectMinimapOpaque = 0xFFFFFFFF, kRectMinimapDefault = 0xAAFFFFFF;

// For these windows a missing SHOW loads as 0; elsewhere a missing SHOW leaves the field as it
// was. The whole prefix must match.
bool RectShowFallsToZero(const std::string& prefix) {
    for (const char* p :
         {"STATUSWNDINFO", "EQUIPWNDINFO", "OPTIONWNDINFO", "SHORTENITEMWNDINFO", "SHORTCUTWNDINFO",
          "MESSENGERGROUPWNDINFO", "SKILLLISTWNDINFO", "MERCHANTITEMWNDINFO"})
        if (prefix == p) return true;
    return false;
}

// Appends the rectangle and the extras from firstExtra up to, not including, endExtra, stopping
// early at the first null name. The rectangle goes out only when firstExtra is 0, so a record
// split over two calls does not list it twice.
void AddRecordValues(std::vector<RectValue>& out, const std::string& prefix, WndInfo& info, int firstExtra,
                     int endExtra) {
    if (firstExtra == 0 && info.kind->hasRect) {
        out.push_back({prefix + ".X", &info.x, RectValueKind::kInt});
        out.push_back({prefix + ".Y", &info.y, RectValueKind::kInt});
        out.push_back({prefix + ".W", &info.w, RectValueKind::kInt});
        out.push_back({prefix + ".H", &info.h, RectValueKind::kInt});
    }
    for (int i = firstExtra; i < endExtra && info.kind->extras[i]; ++i) {
        const std::string field = info.kind->extras[i];
        RectValueKind kind = RectValueKind::kInt;
        if (field == "SHOW" && RectShowFallsToZero(prefix)) kind = RectValueKind::kShowOffWhenMissing;
        if (field == "RADIO") kind = RectValueKind::kRadio;
        if (field == "subWnd" || field == "findWnd") kind = RectValueKind::kByte;
        out.push_back({prefix + "." + field, &info.extra[i], kind});
    }
}

// The whole pass in its stored order.
std::vector<RectValue> RectValues(UIRectInfo& info) {
    std::vector<RectValue> out = {
        {"m_minimapZoomWnd", &info.m_miniMapZoom, RectValueKind::kZoom},
        {"M_ISDRAGALL", &info.m_isDragAll, RectValueKind::kDragAll},
        {"M_ISDRAWCOMPASS", &info.m_isDrawCompass, RectValueKind::kCompass},
        {"M_MINIMAPARGB", &info.m_miniMapColor, RectValueKind::kMinimapArgb},
        {"M_CHATWNDSTATUS", &info.m_chatWndStatus, RectValueKind::kInt},
        {"M_CHATWNDHEIGHT", &info.m_chatWndHeight, RectValueKind::kInt},
        {"M_CHATWNDX", &info.m_chatWndX, RectValueKind::kInt},
        {"M_CHATWNDY", &info.m_chatWndY, RectValueKind::kInt},
        {"M_CHATWNDSHOW", &info.m_chatWndShow, RectValueKind::kInt},
    };
    for (const std::string& prefix : info.m_savedOrder) {
        // The result is used unchecked, so each name in m_savedOrder must be one that Find knows.
        WndInfo& record = *info.Find(prefix);
        if (prefix.starts_with("ITEMSTOREWNDINFO_")) {
            AddRecordValues(out, prefix, record, 0, 6);
            // The item store's own record is split: its rectangle and first extra come at its own
            // place in the order, its second extra only here, after the sub-window ending in _6.
            if (prefix.ends_with("_6"))
                AddRecordValues(out, "ITEMSTOREWNDINFO", *info.Find("ITEMSTOREWNDINFO"), 1, 2);
            continue;
        }
        // These five values belong to no record and go just ahead of the quick slot's own.
        if (prefix == "QUICKSLOTWNDINFO") {
            out.push_back({"CHATWNDSTICKON", &info.m_chatWndStickOn, RectValueKind::kByte});
            out.push_back({"ONSTSUBCHAT", &info.m_onStSubChat, RectValueKind::kByte});
            out.push_back({"ONBTSUBCHAT", &info.m_onBtSubChat, RectValueKind::kByte});
            out.push_back({"MEMORIALDUNWND.X", &info.m_memorialDunX, RectValueKind::kInt});
            out.push_back({"MEMORIALDUNWND.Y", &info.m_memorialDunY, RectValueKind::kInt});
        }
        AddRecordValues(out, prefix, record, 0, prefix == "ITEMSTOREWNDINFO" ? 1 : 6);
    }
    return out;
}

// Turns one stored value, or its absence, into the field's new content. Both casts are made up
// front, but each is used only by the kinds whose field has that width.
void LoadRectValue(const RectValue& value, std::optional<uint32_t> stored) {
    auto* asInt = static_cast<int32_t*>(value.field);
    auto* asWord = static_cast<uint32_t*>(value.field);
    switch (value.kind) {
        case RectValueKind::kInt:
            // Nothing stored leaves the field as it was, so what it held before loading serves as
            // the fallback.
            if (stored) *asInt = int32_t(*stored);
            break;
        case RectValueKind::kByte:
            // Only the low byte survives: a stored 0x101 loads as 1.
            if (stored) *static_cast<uint8_t*>(value.field) = uint8_t(*stored);
            break;
        case RectValueKind::kZoom:
            // Hand-edited bits that are no finite positive zoom keep the zoom in force.
            if (stored) {
                const float zoom = std::bit_cast<float>(*stored);
                if (std::isfinite(zoom) && zoom > 0) *static_cast<float*>(value.field) = zoom;
            }
            break;
        case RectValueKind::kDragAll: *asWord = !stored || *stored != 0 ? 1 : 0; break;
        case RectValueKind::kCompass: *asWord = stored ? *stored : 0; break;
        case RectValueKind::kMinimapArgb:
            *asWord = stored && *stored == kRectMinimapOpaque ? kRectMinimapOpaque : kRectMinimapDefault;
            break;
        case RectValueKind::kShowOffWhenMissing: *asInt = stored ? int32_t(*stored) : 0; break;
        case RectValueKind::kRadio: *asInt = stored ? int32_t(*stored) : 1; break;
    }
}

// The reverse of loading: gives the dword to store. A zoom of 1.0 becomes 0x3F800000, and an x of
// -1 becomes 0xFFFFFFFF, which loading casts back to -1.
uint32_t RectValueBits(const RectValue& value) {
    switch (value.kind) {
        case RectValueKind::kByte: return *static_cast<uint8_t*>(value.field);
        case RectValueKind::kZoom: return std::bit_cast<uint32_t>(*static_cast<float*>(value.field));
        default: return *static_cast<uint32_t*>(value.field);
    }
}

std::string RectInfoKey() { return g_uiShell.ProgramKey() + "\\UIRectInfo"; }

}  // namespace

void UIWindowMgr::SetDefaultRectInfo() { m_rectInfo.SetDefaults(); }

// Defaults are set only when the key is absent altogether. With the key there, they are not set
// first, so a missing plain value keeps what m_rectInfo already holds.
void UIWindowMgr::LoadRectInfo() {
    const std::string key = RectInfoKey();
    if (!reg::KeyExists(reg::Root::LocalMachine, key)) {
        SetDefaultRectInfo();
        return;
    }
    for (const RectValue& value : RectValues(m_rectInfo))
        LoadRectValue(value, reg::QueryDword(reg::Root::LocalMachine, key, value.name));
}

// Only the first call takes a copy. A repeated call must not replace it, since m_rectInfo may by
// then hold the replay's layout.
void UIWindowMgr::KeepLayoutForReplay() {
    if (!m_layoutBeforeReplay) m_layoutBeforeReplay = m_rectInfo;
}

void UIWindowMgr::PutBackPlayerLayout() {
    if (!m_layoutBeforeReplay) return;
    m_rectInfo.RestoreFrom(*m_layoutBeforeReplay);
    // Dropping the copy makes a second call do nothing and lets the next KeepLayoutForReplay take
    // a fresh one.
    m_layoutBeforeReplay.reset();
}

void UIWindowMgr::SaveRectInfo() {
    // Must come before the values are gathered, or a save during playback would store the replay's
    // layout as the player's. It takes effect even if the key cannot be created below.
    PutBackPlayerLayout();
    const std::string key = RectInfoKey();
    reg::Batch batch;
    if (!reg::CreateKey(reg::Root::LocalMachine, key)) return;
    for (const RectValue& value : RectValues(m_rectInfo))
        reg::SetDword(reg::Root::LocalMachine, key, value.name, RectValueBits(value));
}

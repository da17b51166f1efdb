// The card illustration (47) and the monster picture (201) windows.
#include <algorithm>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "data/inventory_item.h"
#include "data/item_tables.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/describe_wnds.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/items/picture_msgs.h"

namespace {

// A sprite name from a link names a file in the npc folder and nowhere else.
bool IsPlainSpriteName(const std::string& name) {
    // OnDraw puts the name between the folder and the extension, so either kind of slash or a
    // double dot could lead out of that folder. A single dot passes; an empty name is refused.
    return !name.empty() && name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

void UICardItemIllustWnd::OnCreate(int w, int) {
    // This text stands in the title until the first card is shown.
    m_itemId = GetMsgStr(msg_texts::kNoItemNameText);
    MakeCloseButton(nullptr, w);
}

void UICardItemIllustWnd::OnDraw() {
    DrawTitleBar(0, nullptr, m_w);
    if (!m_illustPath.empty()) DrawBitmap(0, 17, LoadUIBitmap(m_illustPath.c_str()), 0);
    // A temporary entry with just the id and the identified flag is enough for DrawItemName to
    // write the title.
    InventoryItem shown;
    shown.m_itemName = m_itemId;
    shown.m_isIdentified = uint8_t(m_isIdentified);
    DrawItemName(*this, 10, 3, shown, 0, 0, 12, false);
}

int UICardItemIllustWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        g_windowMgr.DeleteWindow(kWndId);
        return 0;
    }
    if (msg != MsgNo(PictureWndMsg::kShow)) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // The text is copied at once, so the sender's buffer need only last for the call; a null
    // pointer counts as an empty id.
    const std::string id = val1 ? reinterpret_cast<const char*>(val1) : "";
    m_isIdentified = val2 != 0;
    const int32_t number = ParseIntText(id);
    // The picture button toggles it: the same card again, or no card, closes the window.
    if (!IsCardItem(number) || id == m_itemId) {
        g_windowMgr.DeleteWindow(kWndId);
        return 0;
    }
    // Stored only after the comparison above, which needs the id of the card shown until now.
    m_itemId = id;
    const char* illust = GetCardTableEntry(number).m_illustName;
    // The table entry may have no picture name, and adding a null pointer to a std::string is
    // undefined, hence the empty text in its place.
    m_illustPath = std::string("유저인터페이스\\cardBmp\\") + (illust ? illust : "") + ".bmp";
    Invalidate();
    g_windowMgr.BringToFront(this);
    return 0;
}

void UIMonsterDisplayWnd::OnCreate(int w, int) { MakeCloseButton(nullptr, w); }

void UIMonsterDisplayWnd::OnDraw() {
    DrawTitleBar(1, nullptr, m_w);
    FillRect(0, 17, m_w, m_h - 38, ColorChipArgb(2, 2));
    CResourceCache& cache = CResourceCache::GetInstance();
    const std::string spr = "npc\\" + m_spriteName + ".spr", act = "npc\\" + m_spriteName + ".act";
    // Before the first name arrives, or when either file is absent, only the title bar and the
    // background are drawn.
    if (m_spriteName.empty() || !cache.IsExist(spr.c_str()) || !cache.IsExist(act.c_str())) return;
    const auto* sprite = dynamic_cast<CSprRes*>(cache.Get(spr.c_str()));
    const auto* action = dynamic_cast<CActRes*>(cache.Get(act.c_str()));
    // The casts give null when the cache returns a resource of another type.
    if (!sprite || !action) return;
    const CMotion& motion = action->GetMotion(0, 0);
    int mx = 0, my = 0, cx = 0, cy = 0;
    for (const CSprClip& clip : motion.m_sprClips) {
        const SprImage* image = sprite->GetImage(clip.sprType, clip.sprIndex);
        if (!image) continue;
        // Finds the clip reaching furthest left and the margin that centres its image; the next
        // line does the same for the top, perhaps with another clip. With clips at x = -20 and -5,
        // mx is 20 and cx comes from the first one's width, so they are drawn at cx and cx + 15.
        // Clips at 0 or above never set either value.
        if (-clip.x > mx) mx = -clip.x, cx = (kBoxW - image->width) / 2;
        if (-clip.y > my) my = -clip.y, cy = (kBoxH - image->height) / 2;
    }
    // Centred in the box at the top left corner; what reaches past it is cut.
    for (const CSprClip& clip : motion.m_sprClips) {
        if (!sprite->GetImage(clip.sprType, clip.sprIndex)) continue;
        // An image wider than the box makes cx negative; its start is then held at the box's edge.
        const int x = std::max(0, clip.x + cx + mx), y = std::max(0, clip.y + cy + my);
        CSprClip placed = clip;
        // The clip's own offset is already part of x and y, so the copy must not carry it a second
        // time.
        placed.x = placed.y = 0;
        DrawSpriteClipOnSurface(x, y, sprite, placed, sprite->m_pal, kBoxW - x, kBoxH - y);
    }
}

int UIMonsterDisplayWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        g_windowMgr.DeleteWindow(kWndId);
        return 0;
    }
    if (msg != MsgNo(PictureWndMsg::kShow)) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    const std::string name = val1 ? reinterpret_cast<const char*>(val1) : "";
    // A refused name leaves the picture shown before as it is. Unlike the card window, the same
    // name sent again only redraws.
    if (!IsPlainSpriteName(name)) return 0;
    m_spriteName = name;
    Invalidate();
    g_windowMgr.BringToFront(this);
    return 0;
}

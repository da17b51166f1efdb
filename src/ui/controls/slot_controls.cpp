// The item and skill slots: what a drop may put in them, their hover texts, description windows
// and drawing with an icon and a rimmed number.
#include "ui/controls/slot_controls.h"

#include <algorithm>
#include <initializer_list>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "data/player_skill_info.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/drag_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"

namespace {

// Keeps one item or one skill in a small window that is filled by drag and drop and emptied by a
// double-click. The item slot holds a copy of the item, while the skill slot holds only an id and
// a level and looks the skill up again whenever it draws or shows its hover text. Both drop
// handlers check what arrives before storing it, then hand the drop to UIWindow. A right-click
// asks a separate window to describe the contents.
constexpr uint32_t kSlotWhite = 0xFFFFFF, kSlotBlack = 0;

bool TypeInGroup(int type, std::initializer_list<int> group) {
    return std::find(group.begin(), group.end(), type) != group.end();
}

// The root window with its children redrawn, or the slot alone when it has no parent.
void RedrawSlotRoot(UIWindow& slot) { slot.GetRoot()->InvalidateAll(); }

// A number in black inside a one-pixel white rim, its black copy at (x, y).
void DrawRimmedNumber(UIWindow& slot, int x, int y, const std::string& text) {
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        slot.TextOut(x + dx, y + dy, text.c_str(), 0, 0, 11, kSlotWhite);
    // The black copy goes last, since the white copies overlap it.
    slot.TextOut(x, y, text.c_str(), 0, 0, 11, kSlotBlack);
}

}  // namespace

// Both filters must pass, and -1 switches either one off. Type filters 20 to 22 stand for groups
// that split types 0 to 19 without overlap, so type 5 passes 21 and fails 22; other values must
// match exactly. The location filter is a bit mask where one shared bit is enough: a filter of 34
// accepts location 2.
bool UIBasicItemCtrl::Accepts(const InventoryItem& item) const {
    const int type = int(item.m_type);
    bool typeOk = true;
    switch (m_typeFilter) {
        case -1: break;
        case 20: typeOk = TypeInGroup(type, {0, 1, 2, 18}); break;
        case 21: typeOk = TypeInGroup(type, {4, 5, 8, 9, 11, 12, 13, 14, 15}); break;
        case 22: typeOk = TypeInGroup(type, {3, 6, 7, 10, 16, 17, 19}); break;
        default: typeOk = type == m_typeFilter; break;
    }
    return typeOk && (m_locationFilter == -1 || (item.m_location & uint32_t(m_locationFilter)) != 0);
}

void UIBasicItemCtrl::Setup(int sourceKind) {
    // OnDrop compares this with the drag's source, so the slot takes items only from the kind of
    // place named here.
    m_dragSource = uint8_t(sourceKind);
    Resize(36, 32);
    OnCreate(36, 32);
    AfterCreate(36, 32);
}

// The drop filters are not applied here, so the caller decides what is suitable.
void UIBasicItemCtrl::SetItemById(int itemId, bool identified) {
    m_item.CopyFrom(g_clientContext.ItemLists().FindInventoryItemById(itemId, false));
    // With no match in the lists the slot still remembers the bare id. An id above 0 with index 0
    // is the state that OnDraw shows with the no_item picture.
    if (m_item.m_itemIndex == 0) m_item.SetItemId(itemId);
    // Set after the copy so that the caller's choice wins over the flag of the listed item.
    m_item.m_isIdentified = identified;
    Invalidate();
}

// Unlike SetItemById there is no fallback to a bare id when the list has no such item.
void UIBasicItemCtrl::SetItemByIndex(int index, bool identified) {
    m_item.CopyFrom(g_clientContext.ItemLists().GetInventoryItem(index));
    m_item.m_isIdentified = identified;
    Invalidate();
}

void UIBasicItemCtrl::OnDrop(int x, int y, DragInfo* drag) {
    if (drag && drag->m_kind != kDragSkill && drag->m_source == m_dragSource) {
        // Only an item the filters let through replaces what the slot holds.
        const InventoryItem dropped = g_clientContext.ItemLists().GetInventoryItem(drag->m_id);
        // Index 0 counts as no item, so a drag whose item has gone leaves the slot unchanged.
        if (dropped.m_itemIndex != 0 && Accepts(dropped)) {
            m_item.CopyFrom(dropped);
            RedrawSlotRoot(*this);
        }
    }
    UIWindow::OnDrop(x, y, drag);  // every drop ends the drag
}

void UIBasicItemCtrl::OnLBtnDblClk(int, int) {
    // Only the held item is reset; the filters and the drag source stay, so the slot can be filled
    // again.
    m_item = InventoryItem();
    RedrawSlotRoot(*this);
}

void UIBasicItemCtrl::OnRBtnDown(int, int) {
    if (m_item.GetItemId() <= 0) return;
    if (UIWindow* info = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*info, m_item, this);
}

void UIBasicItemCtrl::OnMouseHover(int, int) {
    std::string text = m_toolTip;
    if (m_item.GetItemId() > 0) {
        // A held item's name replaces the slot's own tooltip. The count is added only for an item
        // with a list index, since a bare id has no count to show.
        text = m_item.GetDisplayName();
        if (m_item.m_itemIndex != 0)
            text = FormatCheckedMsg(GetMsgStr(msg_texts::kNameAndCountMsg), {text.c_str(), m_item.m_num});
    }
    ShowControlTooltip(*this, text, 0, 0);
}

void UIBasicItemCtrl::OnDraw() {
    ClearDC(kKeyColour);
    const bool missing = m_item.GetItemId() > 0 && m_item.m_itemIndex == 0;
    DrawBitmap(0, 0,
               LoadUIBitmap(missing ? "유저인터페이스\\ExMacro\\no_item.bmp"
                                    : "유저인터페이스\\basic_interface\\itemwin_mid.bmp"),
               0);
    // Drawn over the background, also for a missing item, so the player still sees which item is
    // wanted.
    if (m_item.GetItemId() >= 1)
        DrawBitmap(4, 0,
                   LoadUIBitmap(g_clientContext.ResourceNames()
                                    .GetItemBmpPathById(m_item.m_itemName.c_str(), m_item.m_isIdentified)
                                    .c_str()),
                   1);
    // Numbers below 1000 start at x 18; longer ones start at x 4 to gain room in the 36-pixel
    // slot. A count of 0 draws nothing.
    if (m_item.m_itemIndex != 0 && m_item.m_num != 0)
        DrawRimmedNumber(*this, m_item.m_num < 1000 ? 4 + 14 : 4, 15, std::to_string(m_item.m_num));
}

void UIBasicSkillCtrl::Setup() {
    Resize(24, 24);
    OnCreate(24, 24);
    AfterCreate(24, 24);
}

void UIBasicSkillCtrl::OnDrop(int x, int y, DragInfo* drag) {
    if (drag && drag->m_kind == kDragSkill) {
        const PlayerSkillInfo skill = g_clientContext.SkillLists().GetPlayerSkill(drag->m_id);
        // A skill with no level or no SP cost is refused, and the slot then keeps its earlier
        // skill.
        if (skill.m_isValid && skill.m_level != 0 && skill.m_spCost != 0) {
            m_skillId = drag->m_id;
            // The level comes from the drag, not from the skill list, so a slot can hold a lower
            // level than the one learned.
            m_useLevel = drag->m_level;
            RedrawSlotRoot(*this);
        }
    }
    UIWindow::OnDrop(x, y, drag);  // every drop ends the drag
}

void UIBasicSkillCtrl::OnLBtnDblClk(int, int) {
    // -1 marks the empty slot. m_useLevel keeps its old value, which does no more until the next
    // drop overwrites it.
    m_skillId = -1;
    RedrawSlotRoot(*this);
}

void UIBasicSkillCtrl::OnRBtnDown(int x, int y) {
    if (m_skillId < 0) return;
    UIWindow* info = g_windowMgr.MakeWindow(window_ids::kSkillDescribeWnd);
    if (!info) return;
    info->SendMsg(this, kCtlSkillRight, m_skillId, 0, 0, 0);
    int sx = 0, sy = 0;
    ClientToScreen(&sx, &sy);
    // The window opens 24 pixels to the right of the pointer: a slot at (300, 200) clicked at (5,
    // 6) puts it at (329, 206).
    info->Move(sx + x + 24, sy + y);
}

void UIBasicSkillCtrl::OnMouseHover(int, int) {
    if (m_skillId < 0) return;
    const PlayerSkillInfo skill = g_clientContext.SkillLists().GetPlayerSkill(m_skillId);
    const int sp = skill.GetLevelUseSpAmount(skill.m_level);
    // Chooses the format whose "%%" prints a percent sign after the SP figure.
    const bool percent = CIdClasses::IsSpPercentSkill(m_skillId);
    ShowControlTooltip(*this,
                       FormatStr(percent ? "%s Use Lv %d (Sp : %d%%)" : "%s Use Lv %d (Sp : %d)",
                                 skill.GetSkillName(), skill.m_level, sp),
                       0, 0);
}

void UIBasicSkillCtrl::OnDraw() {
    ClearDC(kKeyColour);
    PlayerSkillInfo skill;
    // Looked up on each draw, so a skill that is no longer valid in the list turns into the
    // no_skill picture without the slot being told.
    if (m_skillId >= 0) skill = g_clientContext.SkillLists().GetPlayerSkill(m_skillId);
    if (!skill.m_isValid) {
        DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\basic_interface\\no_skill.bmp"), 0);
        return;
    }
    // A stored level of 0 or less falls back to the listed one: with a listed level of 10, a
    // stored 3 shows 3 and a stored 0 shows 10.
    const int level = m_useLevel > 0 ? m_useLevel : skill.m_level;
    DrawBitmap(0, 0, LoadUIBitmap(CResourceNames::MakeItemBmpPath(skill.m_skillName.c_str()).c_str()), 1);
    if (level == 0) return;
    const std::string text = std::to_string(level);
    // Right-aligned with one pixel spare for the white rim: in a 24-pixel slot, text 12 pixels
    // wide starts at x 11.
    DrawRimmedNumber(*this, m_w - GetTextWidth(text.c_str(), 0, 0, 11, 0) - 1, 15, text);
}

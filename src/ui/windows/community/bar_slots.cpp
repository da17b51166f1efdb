// The bars' share of what a slot shows and does.
#include "ui/windows/community/bar_slots.h"
#include "core/mode_msgs.h"
#include "ui/controls/control_messages.h"

#include <cstdio>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"

namespace bar_slots {

namespace {

// Turns a stored short-cut slot into what the bar shows, drags, uses or describes. A slot holds
// only a kind, an id and a value, so each action looks the item or skill up afresh, and one that
// is no longer held or known is mostly treated as an empty slot. HeldItem serves the item side
// throughout, and ShownSlot also touches the delay clocks of bar_clocks. Actions leave as mode
// messages, drag port calls or messages to other windows.
constexpr int kBoxedItemId = 12802;
constexpr int kYesNoBox = 2, kBoxNo = 147, kBoxYes = 146, kBoxWidth = 280, kBoxHeight = 120;
constexpr uint32_t kAmmunitionWorn = 0x8000;
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr char kBoxTitle[] = "메시지";
constexpr char kFallbackIcon[] = "유저인터페이스\\item\\tn_fervortonicjar.bmp";

// The result is the code of the button that closed the box, to be compared with kBoxYes or kBoxNo.
int AskBarQuestion(const std::string& text) {
    return g_windowMgr.ErrorMsg(text.c_str(), kYesNoBox, 1, 0, 0, kBoxTitle, kBoxWidth, kBoxHeight);
}

void UseBarItem(const InventoryItem& item, bool askFirst) {
    const intptr_t index = item.m_itemIndex, location = item.m_location;
    switch (item.m_type) {
        case 0:
        case 1:
        case 2:
            // Only one item id asks first, and only a No stops it; type 18 below needs an explicit
            // Yes.
            if (askFirst && item.GetItemId() == kBoxedItemId &&
                AskBarQuestion(GetMsgStr(msg_texts::kBoxedItemMsg)) == kBoxNo)
                return;
            g_uiMode.SendModeMsg(mode_msgs::kUseItem, index, 0, 0, 0);
            return;
        case 10:
        case 16:
        case 17:
        case 19:
            // Ammunition is handled only in this exact wear state, and the take-off message goes
            // out before the wear message.
            if (item.m_wearState != kAmmunitionWorn) return;
            g_uiMode.SendModeMsg(mode_msgs::kTakeOffItem, 15, 0, 0, 0);
            g_uiMode.SendModeMsg(mode_msgs::kWearAmmunition, index, location, 0, 0);
            return;
        case 18:
            // The ban's minutes left run as a negative number.
            if (g_clientContext.PlayerStatus().m_param4 < 0) return;
            if (AskBarQuestion(FormatCheckedMsg(GetMsgStr(msg_texts::kOpenBoxQuestionMsg),
                                                {item.GetDisplayName()})) == kBoxYes)
                g_uiMode.SendModeMsg(mode_msgs::kUseItem, index, 0, 0, 0);
            return;
        default:
            // Other types are equipped only if they have a place to be worn, are not worn yet and
            // are identified.
            if (item.m_location != 0 && item.m_wearState == 0 && item.m_isIdentified)
                g_uiMode.SendModeMsg(mode_msgs::kEquipItem, index, location, 0, 0);
    }
}

}  // namespace

// Callers must check found before trusting the returned copy. Id 0 marks an empty slot and never
// counts as found, even if the returned item has id 0 too.
InventoryItem HeldItem(int32_t itemId, bool* found) {
    InventoryItem item = g_clientContext.ItemLists().FindInventoryItemById(itemId, true);
    *found = itemId != 0 && item.GetItemId() == itemId;
    return item;
}

// Decides whether an inventory item may be put on a bar. The output can be filled even when the
// answer is false, so read it only after true.
bool DroppedItem(int32_t inventoryIndex, InventoryItem* item) {
    if (!g_clientContext.ItemLists().HasInventoryIndex(inventoryIndex)) return false;
    *item = g_clientContext.ItemLists().GetInventoryItem(inventoryIndex);
    if (!item->m_isIdentified) return false;
    switch (item->m_type) {
        case 0:
        case 1:
        case 2:
        case 10:
        case 16:
        case 17:
        case 19: return true;
        case 20: return false;
        default: return item->IsEquipment() && item->m_location != 0;
    }
}

// Returns an empty slot for an item not held or a skill that is unknown or at level 0. The skill
// output is written only for skill slots.
ShortcutSlot ShownSlot(const ShortcutSlot& stored, BarClocks bar, int32_t index, PlayerSkillInfo* skill) {
    if (stored.id == 0) return {};
    if (stored.kind != kSkillSlot) {
        bool found = false;
        HeldItem(stored.id, &found);
        return found ? ShortcutSlot{kItemSlot, stored.id, 0} : ShortcutSlot();
    }
    const CSkillLists& skills = g_clientContext.SkillLists();
    *skill = skills.GetPlayerSkill(stored.id);
    // An id missing from the player's skills loses its clock at this slot in the record under that
    // same id, and is then sought among homunculus and finally mercenary skills.
    if (!skill->m_isValid) {
        if (SkillDelay* delay = bar_clocks::FindDelay(stored.id))
            bar_clocks::RemoveClockAt((*delay).*bar, index);
        *skill = skills.GetHomunSkill(stored.id);
        if (!skill->m_isValid) *skill = skills.GetMercenarySkill(stored.id);
    }
    if (!skill->m_isValid || skill->m_level == 0) return {};
    return {kSkillSlot, stored.id, stored.value};
}

void BeginDrag(const ShortcutSlot& slot, int source, int number) {
    if (slot.id == 0) return;
    if (slot.kind == kSkillSlot) {
        const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(slot.id);
        // The drag port's functions may be unset, so each is tested before the call.
        if (skill.m_isValid && skill.m_level != 0 && g_uiDrag.beginDragSkill)
            g_uiDrag.beginDragSkill(source, slot.id, skill.m_skillName, slot.value, number);
        return;
    }
    bool found = false;
    const InventoryItem item = HeldItem(slot.id, &found);
    if (found && g_uiDrag.beginDragItem) g_uiDrag.beginDragItem(source, item, item.m_num, -1);
}

void UseSlot(const ShortcutSlot& slot, bool askFirst) {
    if (slot.id == 0) return;
    if (slot.kind == kSkillSlot) {
        const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(slot.id);
        // The message carries the address of a local copy, valid only until SendModeMsg returns; a
        // receiver that needs the skill longer has to copy it.
        if (skill.m_isValid && skill.m_level != 0)
            g_uiMode.SendModeMsg(mode_msgs::kUseListedSkill, reinterpret_cast<intptr_t>(&skill), slot.value,
                                 0, 0);
        return;
    }
    bool found = false;
    const InventoryItem item = HeldItem(slot.id, &found);
    if (found) UseBarItem(item, askFirst);
}

std::string Tooltip(const ShortcutSlot& slot, const std::string& keyText, bool withKey) {
    if (slot.id != 0 && slot.kind == kSkillSlot) {
        const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(slot.id);
        // The slot's value is the level chosen for the bar, and the SP cost is looked up for that
        // level.
        const int sp = skill.GetLevelUseSpAmount(slot.value);
        // Two skills cost a share of the SP.
        const bool percent = slot.id == 2039 || slot.id == 2464;
        const std::string key = withKey ? keyText + " " : std::string();
        // Text beyond 255 bytes is cut off. With key "F1", level 5 and cost 20 the line ends in
        // "Use Lv 5 (Sp : 20)", or "20%" for the two percentage skills.
        char text[256];
        if (percent)
            std::snprintf(text, sizeof(text), "%s%s Use Lv %d (Sp : %d%%)", key.c_str(), skill.GetSkillName(),
                          int(slot.value), sp);
        else
            std::snprintf(text, sizeof(text), "%s%s Use Lv %d (Sp : %d)", key.c_str(), skill.GetSkillName(),
                          int(slot.value), sp);
        return text;
    }
    bool found = false;
    const InventoryItem item = HeldItem(slot.id, &found);
    // With nothing to name, the key alone is shown, or an empty text when keys are not wanted.
    if (slot.id == 0 || !found) return withKey ? keyText : std::string();
    if (withKey)
        return FormatCheckedMsg(GetMsgStr(msg_texts::kKeyedItemTipMsg),
                                {keyText, item.GetDisplayName(), item.m_num});
    return FormatCheckedMsg(GetMsgStr(msg_texts::kNameAndCountMsg), {item.GetDisplayName(), item.m_num});
}

void Describe(const UIWindow& bar, const ShortcutSlot& slot, int x, int y) {
    if (slot.id == 0) return;
    if (slot.kind == kSkillSlot) {
        UIWindow* window = g_windowMgr.MakeWindow(window_ids::kSkillDescribeWnd);
        if (!window) return;
        window->SendMsg(nullptr, kCtlSkillRight, slot.id, 0, 0, 0);
        // The slot position is relative to the bar, so the bar's own position is added, and the
        // window opens 24 pixels right of the slot's x. The item window below is not positioned
        // here.
        window->Move(bar.m_x + x + 24, bar.m_y + y);
        return;
    }
    bool found = false;
    InventoryItem item = HeldItem(slot.id, &found);
    if (!found) return;
    if (UIWindow* window = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*window, item);
}

void DrawLevel(UIWindow& bar, int x, int y, int level) {
    const std::string text = std::to_string(level);
    // White copies on four sides form the outline, so the black number must be drawn last.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        bar.TextOut(x + dx, y + dy, text.c_str(), 0, 0, 11, kWhite);
    bar.TextOut(x, y, text.c_str(), 0, 0, 11, kBlack);
}

void DrawSkillIcon(UIWindow& bar, int x, int y, const PlayerSkillInfo& skill, bool fallback) {
    const CBitmapRes* icon = LoadUIBitmap(CResourceNames::MakeItemBmpPath(skill.m_skillName.c_str()).c_str());
    // Without the fallback flag a skill whose icon cannot be loaded draws nothing.
    if (!icon && fallback) icon = LoadUIBitmap(kFallbackIcon);
    if (icon) bar.DrawBitmap(x, y, icon, 1);
}

}  // namespace bar_slots

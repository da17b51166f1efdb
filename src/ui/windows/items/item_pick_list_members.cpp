// The pick lists beside the identify list: the card list, the pet eggs, the items to make and the
// spells, each with its title, rows and answer.
#include <cstdlib>
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "data/skill_queries.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_pick_list_msgs.h"
#include "ui/windows/items/item_pick_list_wnds.h"

namespace {

// Fills in what differs between the card, pet egg, making and spell lists; the base window keeps
// the rows, scrolling, selection and closing. Entries arrive through the base's SendMsg, which
// calls the AddEntry override and then refreshes. On ok or cancel the base calls AnswerOk or
// AnswerCancel, which send a mode message, except that the egg list's cancel sends nothing.
// AnswerOk relies on the base having checked the selection first.
constexpr uint16_t kCardState = 22350, kArrowState = 22100, kArrowStateEnd = 22101, kArrowStateKind = 22102,
                   kArrowStateItem = 22103;
constexpr uint16_t kCardPacket = 0x17b;

// The id is read back from the decimal text in m_itemName, so "1750" gives 1750; text that does
// not begin with a number gives 0.
int32_t ItemIdOf(const InventoryItem& item) { return std::atoi(item.m_itemName.c_str()); }

}  // namespace

UIItemCompositionWnd::UIItemCompositionWnd() {
    m_title = GetMsgStr(msg_texts::kCardTitle);
    // The inherited replay code derives its other tags from this one: 22350 opens the block, 22353
    // holds the packet and 22351 closes it.
    m_stateTag = kCardState;
    m_packetId = kCardPacket;
}

int UIItemCompositionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                  intptr_t val4) {
    if (msg != MsgNo(ItemPickListMsg::kCardName))
        return UIItemIdentifyWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // Kept even when the lookup finds no item, since both the lookup and the ok answer use it;
    // only the title then stays as it was.
    m_cardIndex = int32_t(val1);
    const InventoryItem card = g_clientContext.ItemLists().GetInventoryItem(m_cardIndex);
    if (card.m_itemIndex != 0)
        m_title = std::string(GetMsgStr(msg_texts::kCardTitle)) + " (" + card.GetDisplayName() + ")";
    Invalidate();
    return 0;
}

bool UIItemCompositionWnd::AnswerOk() {
    // Selected() cannot be null here, because OnCommand tests it before calling AnswerOk.
    g_uiMode.SendModeMsg(mode_msgs::kInsertCard, Selected()->m_itemIndex, m_cardIndex, 0, 0);
    return true;
}

// Cancelling is also an answer: -1 stands in place of both the equipment and the card index.
void UIItemCompositionWnd::AnswerCancel() { g_uiMode.SendModeMsg(mode_msgs::kInsertCard, -1, -1, 0, 0); }

UIPetEggListWnd::UIPetEggListWnd() { m_title = GetMsgStr(msg_texts::kEggTitle); }

// The egg is marked as hatching in the inventory before the server is asked.
bool UIPetEggListWnd::AnswerOk() {
    // A copy is changed and handed to the inventory; the row in m_entries keeps its old flag.
    InventoryItem egg = *Selected();
    egg.m_stateFlag = 1;
    g_clientContext.ItemLists().UpdateInventoryItem(egg);
    g_clientContext.Companions().m_petEggIndex = egg.m_itemIndex;
    // The inventory window shows the same item, so it is redrawn if it is open.
    if (UIWindow* items = g_windowMgr.GetWindow(window_ids::kItemWnd)) items->Invalidate();
    g_uiMode.SendModeMsg(mode_msgs::kHatchEgg, egg.m_itemIndex, 0, 0, 0);
    return true;
}

UIMakingArrowListWnd::UIMakingArrowListWnd() {
    m_title = "LIST";
    m_stateTag = kArrowState;
}

void UIMakingArrowListWnd::AddEntry(intptr_t val1, intptr_t) {
    if (!val1) return;
    uint16_t itemId = 0;
    // Copies two bytes instead of dereferencing, so the record needs no particular alignment. Ids
    // therefore reach at most 65535 by this way.
    std::memcpy(&itemId, reinterpret_cast<const void*>(val1), sizeof itemId);
    AddItemId(itemId);
}

void UIMakingArrowListWnd::AddItemId(int32_t itemId) {
    InventoryItem item;
    item.SetItemId(itemId);
    // Without this BuildItemNameParts would compose the unidentified name for the row.
    item.m_isIdentified = 1;
    m_entries.push_back(item);
}

bool UIMakingArrowListWnd::AnswerOk() {
    const int32_t itemId = ItemIdOf(*Selected());
    // Kind 2 has its own message, which carries no kind; other kinds go along with the item id.
    // Cancel splits the same way, with -1 as the id.
    if (m_kind == kArrowKind)
        g_uiMode.SendModeMsg(mode_msgs::kMakeArrow, itemId, 0, 0, 0);
    else
        g_uiMode.SendModeMsg(mode_msgs::kMakeItemOfKind, itemId, m_kind, 0, 0);
    return true;
}

void UIMakingArrowListWnd::AnswerCancel() {
    if (m_kind == kArrowKind)
        g_uiMode.SendModeMsg(mode_msgs::kMakeArrow, -1, 0, 0, 0);
    else
        g_uiMode.SendModeMsg(mode_msgs::kMakeItemOfKind, -1, m_kind, 0, 0);
}

// Saves ids instead of a rebuilt packet: 22100 opens the block, one 22103 record follows for each
// row, then 22102 with the kind, and 22101 closes it.
std::vector<uint8_t> UIMakingArrowListWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kArrowState);
    for (const InventoryItem& entry : m_entries)
        AppendTaggedU32(out, kArrowStateItem, uint32_t(ItemIdOf(entry)));
    AppendTaggedInt(out, kArrowStateKind, m_kind);
    AppendTagged(out, kArrowStateEnd);
    return out;
}

void UIMakingArrowListWnd::RestoreState(std::span<const uint8_t> block) {
    WalkTaggedBlock(block, kArrowState, kArrowStateEnd, [this](const TaggedRecord& record) {
        // An item record shorter than four bytes is skipped. Ids are appended to the rows already
        // present.
        if (record.tag == kArrowStateItem && record.payload.size() >= 4)
            AddItemId(int32_t(TaggedU32(record.payload, 0)));
        else if (record.tag == kArrowStateKind)
            ReadTaggedInt(record.payload, m_kind);
    });
    // AddItemId does not refresh, so one refresh after the walk covers all restored rows.
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

UISpellListWnd::UISpellListWnd() { m_title = GetMsgStr(msg_texts::kSpellTitle); }

int UISpellListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    if (msg != MsgNo(ItemPickListMsg::kSpellMode))
        return UIItemIdentifyWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    m_spellMode = int16_t(val1);
    return 0;
}

void UISpellListWnd::AddEntry(intptr_t val1, intptr_t) {
    m_skillIds.push_back(int32_t(val1));
    // The base counts rows, finds clicks and checks the selection by m_entries, so an empty entry
    // has to stand beside each skill id.
    m_entries.emplace_back();
}

// Without a selection nothing is sent and the list stays, as the other lists do.
bool UISpellListWnd::AnswerOk() {
    const int32_t skill = m_skillIds[size_t(m_selected)];
    // Mode 0 uses the message without a mode; any other mode is sent along with the skill.
    if (m_spellMode == 0)
        g_uiMode.SendModeMsg(mode_msgs::kChooseSpell, skill, 0, 0, 0);
    else
        g_uiMode.SendModeMsg(mode_msgs::kChooseSpellOfKind, skill, m_spellMode, 0, 0);
    return true;
}

void UISpellListWnd::AnswerCancel() {
    // Cancel sends skill 0 here, where the card and making lists send -1.
    if (m_spellMode == 0)
        g_uiMode.SendModeMsg(mode_msgs::kChooseSpell, 0, 0, 0, 0);
    else
        g_uiMode.SendModeMsg(mode_msgs::kChooseSpellOfKind, 0, m_spellMode, 0, 0);
}

void UISpellListWnd::DrawRow(size_t entry, int y) {
    const char* resource = GetSkillIdName(m_skillIds[entry]);
    // A skill without a resource name is looked up with an empty one, and a missing bitmap leaves
    // the row with its text alone.
    if (const CBitmapRes* icon =
            LoadUIBitmap(CResourceNames::MakeItemBmpPath(resource ? resource : "").c_str()))
        DrawBitmap(8, y + 34, icon, 1);
    const char* name = GetSkillName(m_skillIds[entry]);
    TextOut(40, y + 38, name ? name : "", 0, 0, 12, 0x000000);
}

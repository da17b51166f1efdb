// Taking equipment off when the server says so, and the name tests that tell guild mates and names
// made to look like theirs.
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/item_list_family.h"
#include "context/item_lists.h"
#include "context/party_friends.h"
#include "context/state_resets.h"
#include "core/mode_bridge.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/guild_info.h"

namespace {

constexpr uint32_t kTakeOffColour = 255;

}  // namespace

bool CStateResets::TakeOffEquipment(uint32_t location) {
    return TakeOffFromSet(g_clientContext.EquipmentSets().m_equip, location);
}

// A location that names no slot comes from the server as it is: it only redraws, where reading
// the first slot's record would reach outside the set.
bool CStateResets::TakeOffFromSet(InventoryItem (&set)[CEquipmentSets::kEquipSlots], uint32_t location) {
    int slots[3];
    const int count = CEquipmentSets::GetEquipSlotsFromLocation(location, slots);
    if (location == CEquipmentSets::kArrowLocation) {
        g_clientContext.EquipmentSets().SetArrowIndex(0);
    } else if (count > 0) {
        InventoryItem& item = set[slots[0]];
        const std::string line = item.GetDisplayName() + GetMsgStr(msg_texts::kTakeOffMessage);
        g_clientContext.ShowChatLineOfKind(line.c_str(), kTakeOffColour, kEquipChatLineKind);
        item.m_wearState = 0;
        g_clientContext.ItemLists().AddInventoryItem(item);
        for (int i = 0; i < count; ++i) set[slots[i]].Clear();
    }
    g_clientContext.InvalidateWindows();
    RefreshItemParamChangeWnd(g_clientContext.Owners());
    return true;
}

int CStateResets::IsMemberOrMasterName(const std::string& name) const {
    const CGuildInfo& guild = g_guildInfoObject.Get();
    for (const GuildMemberInfo& member : guild.m_members)
        if (member.m_name == name) return 1;
    return name == guild.m_masterName ? 1 : 0;
}

int CStateResets::IsLookalikeMemberName(const std::string& name) const {
    for (const GuildMemberInfo& member : g_guildInfoObject.Get().m_members)
        if (CPartyFriends::IsLookalikeName(name.c_str(), member.m_name.c_str()) == 0) return 1;
    return 0;
}

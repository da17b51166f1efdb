// The guild member page's actions: the master's position changes and their sending, and the
// members' menu with its picks.
#include <algorithm>
#include <iterator>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/guild_member_manage_wnd.h"

namespace {

// Values kept in the menu entries; which entries exist varies by member, so PickMenu goes by these
// and not by position.
constexpr int kMemberPickInfo = 18, kMemberPickExpel = 16, kMemberPickLeave = 17, kMemberPickInvite = 5;

// The table's text with the name in place of its "%s"; the text is data, never a format.
std::string MemberInviteText(const std::string& name) {
    std::string text = GetMsgStr(msg_texts::kMemberInviteText);
    const size_t at = text.find("%s");
    // Only the first mark is replaced, and a text without one comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

// Null when the selection is -1 or lies past the list, as it may after OnCreate or a refresh. The
// pointer leads into m_members, so it must not be kept across a Refresh, which replaces that list.
const GuildMemberInfo* UIGuildMemberManageWnd::Selected() const {
    return m_selected >= 0 && size_t(m_selected) < m_members.size() ? &m_members[size_t(m_selected)]
                                                                    : nullptr;
}

void UIGuildMemberManageWnd::OpenPositionPopup(UIWindow* button) {
    // The buttons are made for the master alone; without them there is no row to change.
    if (!m_positionButtons[0]) return;
    const auto own = std::find(std::begin(m_positionButtons), std::end(m_positionButtons), button);
    // The buttons share one command id, so the sender's place in the array gives the row; an
    // unknown sender counts as row 0.
    const int row = own == std::end(m_positionButtons) ? 0 : int(own - std::begin(m_positionButtons));
    // PickPosition gets only a position id later on, so the member has to be selected now.
    m_selected = m_top + row;
    Invalidate();
    const auto& names = Guild().m_positionNames;
    std::vector<std::string> rows;
    // Rows run by id from 0, and an id without a name still gets an empty row. That keeps the row
    // number equal to the position id, which is how PickPosition reads it.
    for (int32_t id = 0; size_t(id) < names.size(); ++id) {
        const auto name = names.find(id);
        rows.push_back(name == names.end() ? std::string() : name->second);
    }
    const int count = int(rows.size());
    // Up to four positions get their exact height, 3 giving 48; five or more get 80, which is five
    // rows.
    OpenPopup(rows, 150, 16 * count < 65 ? 16 * count : 80, 88, kRowHeight * row + 100);
}

void UIGuildMemberManageWnd::PickPosition(int32_t positionId) {
    if (m_selected >= 0 && size_t(m_selected) < m_members.size()) {
        GuildMemberInfo& member = m_members[size_t(m_selected)];
        // Position 0 can be neither given nor taken away here, and picking the present position
        // changes nothing.
        if (positionId != member.m_positionId && positionId != 0 && member.m_positionId != 0) {
            const auto& names = Guild().m_positionNames;
            const auto name = names.find(positionId);
            member.m_positionId = positionId;
            member.m_positionName = name == names.end() ? std::string() : name->second;
            // Keyed by character, so a second pick for the same member replaces the first. The
            // change lives only in this page's copy and in m_pending until SendChanges.
            m_pending[member.m_charId] = {member.m_accountId, member.m_charId, positionId};
        }
    }
    PlaceOkButton();
    Invalidate();
}

void UIGuildMemberManageWnd::SendChanges() {
    if (m_pending.empty()) return;
    // The message below carries only zeros, so the batch has to be in the guild data before it is
    // sent. Clearing first keeps entries of an earlier batch out of this one.
    auto& sent = Guild().m_pendingMemberPositions;
    sent.clear();
    for (const auto& [charId, change] : m_pending)
        sent[charId] = {change.accountId, change.charId, change.positionId};
    g_uiMode.SendModeMsg(mode_msgs::kSendMemberPositions, 0, 0, 0, 0);
    m_pending.clear();
}

// Closes any earlier menu first, so a click on an empty row also takes the old one away.
void UIGuildMemberManageWnd::OpenMenu() {
    m_menu.clear();
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    const GuildMemberInfo* member = Selected();
    if (!member) return;
    const CGuildInfo& guild = Guild();
    const std::string player = g_clientContext.PlayerName().GetPlayerName();
    m_menu.push_back({GetMsgStr(msg_texts::kMemberInfoText), kMemberPickInfo});
    if (member->m_charId != int32_t(g_clientContext.LoginValues().m_charId)) {
        // The master may expel anyone else; a holder of the expel right may expel anyone except
        // the master.
        if (guild.m_masterName == player || (guild.m_expelRight && member->m_name != guild.m_masterName))
            m_menu.push_back({GetMsgStr(msg_texts::kMemberExpelText), kMemberPickExpel});
        const CPartyFriends& party = g_clientContext.PartyFriends();
        // Offered when the member is online, the player leads a party, and looking the name up
        // there gives an empty entry, meaning the member is not in it.
        if (member->m_online == 1 && party.m_isPartyLeader &&
            party.GetPartyMemberByName(member->m_name).name.empty())
            m_menu.push_back({MemberInviteText(member->m_name), kMemberPickInvite});
    } else if (member->m_name != guild.m_masterName) {
        // Reached only for the player's own row; the master gets no leave entry.
        m_menu.push_back({GetMsgStr(msg_texts::kMemberLeaveText), kMemberPickLeave});
    }
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menu, window_ids::kGuildMemberManageWnd, mouse.x, mouse.y);
}

// Checks the selection again, since the member list may have been replaced while the menu was
// open.
void UIGuildMemberManageWnd::PickMenu(int index) {
    const GuildMemberInfo* member = Selected();
    if (index < 0 || size_t(index) >= m_menu.size() || !member) return;
    switch (m_menu[size_t(index)].value) {
        case kMemberPickInfo:
            g_uiMode.SendModeMsg(mode_msgs::kGuildMemberInfo, member->m_accountId, 0, 0, 0);
            break;
        case kMemberPickExpel:
            if (UIWindow* expel = g_windowMgr.MakeWindow(window_ids::kGuildBanReasonDescWnd)) {
                // Lives on the stack and goes out of scope after the call below, so the form must
                // copy the three ids while it handles the message.
                const int32_t record[3] = {Guild().m_guildId, member->m_accountId, member->m_charId};
                expel->SendMsg(this, kMsgApplyLayout, reinterpret_cast<intptr_t>(record), 0, 0, 0);
            }
            break;
        case kMemberPickLeave:
            if (uint32_t(member->m_accountId) != g_clientContext.PlayerStatus().m_accountId) break;
            // Stored before the form is made, so the id is already there when the form starts.
            g_clientContext.WindowStates().m_guildLeaveCharId = member->m_charId;
            g_windowMgr.MakeWindow(window_ids::kGuildLeaveReasonDescWnd);
            break;
        case kMemberPickInvite:
            g_uiMode.SendModeMsg(mode_msgs::kPartyInvite, reinterpret_cast<intptr_t>(member->m_name.c_str()),
                                 0, 0, 0);
            break;
        default: break;
    }
}

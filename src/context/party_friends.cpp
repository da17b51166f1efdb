// The party and friend lists, the names whose whispers are refused and the account ids whose chat
// lines are hidden.
#include <algorithm>
#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_bridge.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"

namespace {

// clang-format off
constexpr uint32_t kPartyPositionColours[] = {
    0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800, 0xFF787800, 0xFF780078, 0xFF783200,
    0xFF787878, 0xFF000078, 0xFF003232, 0xFF320000, 0xFF003200, 0xFF323200, 0xFF320032, 0xFF780000,
};
// clang-format on
constexpr uint32_t kPartyOtherColour = 0xFF323232;

// The top byte is zero here, while the party colours above carry FF in it.
constexpr uint32_t kFriendLineColour = 0xFFFF00;
constexpr int kFriendLineKind = 0;
// Ceiling for m_whisperBurst: at 39, two more greetings leave it at 40, not 41.
constexpr int kMostPendingWhispers = 40;

using Member = CPartyFriends::PartyMemberInfo;

// Answers a copy, or a default record (ids 0, empty name) when nothing matches, so callers need no
// null check but must recognise the blank record.
template <typename Match>
Member CopyOfFirstMember(const std::vector<Member>& list, Match match) {
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? Member() : *it;
}

// The negative test comes before the cast to size_t, which would turn -1 into a huge index. A
// position past the end gives a blank record.
Member MemberAt(const std::vector<Member>& list, int position) {
    if (position < 0 || static_cast<size_t>(position) >= list.size()) return Member();
    return list[static_cast<size_t>(position)];
}

// Overwrites the member of the record's name, keeping its position's colour, or appends.
void PutMemberByName(std::vector<Member>& list, Member record) {
    // For a new name the iterator is end(), so its distance from begin() is the position the
    // record is about to take. With three members stored, a fourth name gets position 3 and colour
    // 0xFF780000.
    auto it = std::find_if(list.begin(), list.end(), [&](const Member& m) { return m.name == record.name; });
    record.colour = CPartyFriends::GetPartyColor(static_cast<int>(it - list.begin()));
    // An existing record is replaced whole, role and offline state included, so the caller must
    // pass a complete record.
    if (it == list.end())
        list.push_back(record);
    else
        *it = record;
}

}  // namespace

// Positions 0 to 15 index the table; a negative one, or 16 and above, gets the shared colour
// instead of reading outside it.
uint32_t CPartyFriends::GetPartyColor(int position) {
    if (position < 0 || position >= static_cast<int>(std::size(kPartyPositionColours)))
        return kPartyOtherColour;
    return kPartyPositionColours[position];
}

int CPartyFriends::GetOnlinePartyCount() const {
    // Only 0 counts as online; whatever else stands in the offline field does not.
    return static_cast<int>(std::count_if(m_partyList.begin(), m_partyList.end(),
                                          [](const Member& m) { return m.offline == 0; }));
}

Member CPartyFriends::GetPartyMemberAt(int position) const { return MemberAt(m_partyList, position); }

Member CPartyFriends::GetPartyMemberByName(const std::string& name) const {
    return CopyOfFirstMember(m_partyList, [&](const Member& m) { return m.name == name; });
}

// Copies what FindPartyMember points to, so the result stays usable after the party list changes.
Member CPartyFriends::GetPartyMember(uint32_t accountId) const {
    const Member* member = FindPartyMember(accountId);
    return member ? *member : Member();
}

const Member* CPartyFriends::FindPartyMember(uint32_t accountId) const {
    const auto it = std::find_if(m_partyList.begin(), m_partyList.end(),
                                 [&](const Member& m) { return m.accountId == accountId; });
    // The pointer leads into m_partyList itself. Adding, removing or clearing members can leave it
    // dangling, so use it at once and don't keep it.
    return it == m_partyList.end() ? nullptr : &*it;
}

// An unknown name gives 0, the accountId of the blank record.
uint32_t CPartyFriends::GetPartyMemberIdByName(const std::string& name) const {
    return GetPartyMemberByName(name).accountId;
}

// Changes the first record of the account and ignores an account that is not in the party.
void CPartyFriends::SetPartyMemberRole(uint32_t accountId, int role) {
    for (Member& m : m_partyList) {
        if (m.accountId == accountId) {
            m.role = role;
            return;
        }
    }
}

void CPartyFriends::AddPartyMember(const PartyMemberInfo& record) {
    Member renamed = record;
    // The map name is converted on a copy because the caller's record is const; AddFriend stores
    // its record without this step.
    renamed.mapName = CResourceNames::MakeRswName(record.mapName);
    PutMemberByName(m_partyList, renamed);
}

void CPartyFriends::RemovePartyMemberByName(const std::string& name) {
    auto it =
        std::find_if(m_partyList.begin(), m_partyList.end(), [&](const Member& m) { return m.name == name; });
    if (it != m_partyList.end()) m_partyList.erase(it);
}

void CPartyFriends::ClearPartyList() {
    m_partyList.clear();
    // The experience share and the party name go with the members, but the leader flag, the item
    // rules and the pending party name keep their values.
    m_partyOption = 0;
    m_partyName.clear();
}

Member CPartyFriends::GetFriendAt(int position) const { return MemberAt(m_friendList, position); }

bool CPartyFriends::HasFriendName(const std::string& name) const {
    return std::any_of(m_friendList.begin(), m_friendList.end(),
                       [&](const Member& m) { return m.name == name; });
}

void CPartyFriends::AddFriend(const PartyMemberInfo& record) { PutMemberByName(m_friendList, record); }

// Matches on the character id alone, whereas SetFriendOffline needs the account id as well. False
// means no such friend was listed.
bool CPartyFriends::RemoveFriend(uint32_t charId) {
    auto it = std::find_if(m_friendList.begin(), m_friendList.end(),
                           [&](const Member& m) { return m.charId == charId; });
    if (it == m_friendList.end()) return false;
    m_friendList.erase(it);
    return true;
}

bool CPartyFriends::SetFriendOffline(uint32_t accountId, uint32_t charId, int offline) {
    auto it = std::find_if(m_friendList.begin(), m_friendList.end(),
                           [&](const Member& m) { return m.accountId == accountId && m.charId == charId; });
    if (it == m_friendList.end()) return false;
    // The state is stored before the switch is looked at, so the list stays current even when no
    // chat line is shown, and the result is true either way.
    it->offline = offline;
    if (g_clientContext.GameOptionFlags().m_switches.loginOut == 1) {
        // The table's text, which anyone may edit, is no format of ours: only its %s is filled.
        const std::string line = FormatMsgText(
            GetMsgStr(offline ? msg_texts::kFriendLogoutMessage : msg_texts::kFriendLoginMessage),
            {it->name});
        g_clientContext.ShowChatLineOfKind(line.c_str(), kFriendLineColour, kFriendLineKind);
    }
    return true;
}

bool CPartyFriends::IsLookalikeFriendName(const std::string& name) const {
    // IsLookalikeName answers 0 for an imitation, hence the comparison with 0. The tested name
    // goes first and the friend's known name second.
    return std::any_of(m_friendList.begin(), m_friendList.end(),
                       [&](const Member& m) { return IsLookalikeName(name.c_str(), m.name.c_str()) == 0; });
}

// A null text sends "(Hi) *^_^*"; an empty one sends just the prefix. The loop does not look at
// the offline field, so each listed friend is greeted.
void CPartyFriends::SendHiToFriends(const char* text) {
    const std::string message = std::string("(Hi) ") + (text ? text : "*^_^*");
    for (const Member& m : m_friendList) {
        if (g_clientContext.Owners().setChatText) g_clientContext.Owners().setChatText(message);
        // The whisper message is given only the friend's name; the words go through setChatText
        // just before it.
        SendTextToCurrentMode(mode_msgs::kWhisper, m.name.c_str());
        m_whisperBurst = std::min(m_whisperBurst + 1, kMostPendingWhispers);
    }
}

// Takes out one entry at most. AddChatName does not check for duplicates, so a name added twice is
// still listed after one removal.
void CPartyFriends::RemoveChatName(const std::string& name) {
    auto it = std::find(m_refusedWhisperNames.begin(), m_refusedWhisperNames.end(), name);
    if (it != m_refusedWhisperNames.end()) m_refusedWhisperNames.erase(it);
}

bool CPartyFriends::IsListedChatName(const std::string& name) const {
    return std::find(m_refusedWhisperNames.begin(), m_refusedWhisperNames.end(), name) !=
           m_refusedWhisperNames.end();
}

// As with the names, one call removes one entry, and an id that is not listed changes nothing.
void CPartyFriends::RemoveBlockedId(uint32_t id) {
    auto it = std::find(m_blockedIds.begin(), m_blockedIds.end(), id);
    if (it != m_blockedIds.end()) m_blockedIds.erase(it);
}

bool CPartyFriends::IsChatBlocked(uint32_t id) const {
    return std::find(m_blockedIds.begin(), m_blockedIds.end(), id) != m_blockedIds.end();
}

// The methods here that change the lists do not call this themselves, so the caller has to.
// Without a sendWindowMsg owner it does nothing.
void CPartyFriends::RefreshPartyWnd() const {
    constexpr int kReloadMsg = 23;
    const CContextOwners& owners = g_clientContext.Owners();
    if (owners.sendWindowMsg) owners.sendWindowMsg(window_ids::kMessengerGroupWnd, kReloadMsg);
}

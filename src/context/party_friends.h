// The party, the friends, the names whose whispers are refused and the blocked chat ids.
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CPartyFriends {
public:
    struct PartyMemberInfo {
        int32_t value = 0;  // 0 in friend records
        uint32_t accountId = 0;
        uint32_t charId = 0;
        std::string name;
        std::string mapName;  // the map's ".rsw" name
        int32_t role = 0;     // in the party: 0 the leader, 1 the others
        int32_t offline = 0;
        uint32_t colour = 0;  // ARGB of the member's position

        // One member group of a recording's party chunk.
        void WriteReplay(std::vector<uint8_t>& out) const;
        // Fills the record from the group at the front of bytes: the bytes it took, or -1 unless
        // bytes open with a group.
        int32_t ReadReplay(std::span<const uint8_t> bytes);
    };
    static uint32_t GetPartyColor(int position);
    int GetPartyMemberCount() const { return static_cast<int>(m_partyList.size()); }
    int GetOnlinePartyCount() const;
    PartyMemberInfo GetPartyMemberAt(int position) const;
    PartyMemberInfo GetPartyMemberByName(const std::string& name) const;
    PartyMemberInfo GetPartyMember(uint32_t accountId) const;
    // The party's record of the account, or null: for the checks that need no copy of it.
    const PartyMemberInfo* FindPartyMember(uint32_t accountId) const;
    uint32_t GetPartyMemberIdByName(const std::string& name) const;
    void SetPartyMemberRole(uint32_t accountId, int role);
    void AddPartyMember(const PartyMemberInfo& record);
    void RemovePartyMemberByName(const std::string& name);
    void ClearPartyList();
    // The friend and party list window (34) re-reads its lists.
    void RefreshPartyWnd() const;
    int GetFriendCount() const { return static_cast<int>(m_friendList.size()); }
    PartyMemberInfo GetFriendAt(int position) const;
    bool HasFriendName(const std::string& name) const;
    void AddFriend(const PartyMemberInfo& record);
    bool RemoveFriend(uint32_t charId);
    bool SetFriendOffline(uint32_t accountId, uint32_t charId, int offline);
    void ClearFriendList() { m_friendList.clear(); }
    bool IsLookalikeFriendName(const std::string& name) const;
    void SendHiToFriends(const char* text);
    void AddChatName(const std::string& name) { m_refusedWhisperNames.push_back(name); }
    void RemoveChatName(const std::string& name);
    void ClearChatNames() { m_refusedWhisperNames.clear(); }
    bool IsListedChatName(const std::string& name) const;
    std::vector<std::string>& GetChatNameList() { return m_refusedWhisperNames; }
    void AddBlockedId(uint32_t id) { m_blockedIds.push_back(id); }
    void RemoveBlockedId(uint32_t id);
    void ClearBlockedIds() { m_blockedIds.clear(); }
    bool IsChatBlocked(uint32_t id) const;
    // 0 when name imitates known, else 1.
    static int IsLookalikeName(const char* name, const char* known);
    static bool IsAsciiOnly(const char* text);
    static bool HasEdgeSpace(const char* text);
    // A byte 0-31 or 127.
    static bool HasControlChar(const char* text);

    std::vector<PartyMemberInfo> m_partyList;
    std::vector<PartyMemberInfo> m_friendList;
    std::string m_partyName;
    // The name of the party the player is about to form, and the last party invitation's text.
    std::string m_pendingPartyName;
    std::string m_invitationText;
    int m_partyOption = 0;  // the experience share
    // The party's rules as the server last sent them: the player leads (1), the item pickup and
    // distribution rules, invitations refused; and friend requests refused at once.
    int32_t m_isPartyLeader = 0;
    int32_t m_itemPickupRule = 0, m_itemDivisionRule = 0;
    int32_t m_refuseInvitations = 0;
    int32_t m_refuseFriendRequests = 0;
    std::vector<uint32_t> m_blockedIds;
    std::vector<std::string> m_refusedWhisperNames;
    // The greeting whispers to all friends still owed an answer (up to 40): their answers show
    // nothing, and while any are owed a whisper is not counted as a repeat.
    int m_whisperBurst = 0;
};

// One entry of the friend or party list as the list window copies it; an entry is valid while it is
// one of a list's own.
using FriendInfo = CPartyFriends::PartyMemberInfo;

// The guild information: the player's guild, its figures and notice, members with their shares,
// positions, related and expelled guilds, and the changes the guild pages collect.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/static_object.h"

struct GuildMemberInfo {
    int32_t m_accountId = 0;
    int32_t m_charId = 0;
    std::string m_name;
    int32_t m_headStyle = 0, m_headColour = 0, m_job = 0, m_sex = 0;
    int32_t m_positionId = 0;
    std::string m_positionName;
    int32_t m_number = 0;  // shown as a number on the member page
    std::string m_memo;
    float m_share = 0.0f;  // percent of the guild's contribution
    int32_t m_contribution = 0;
    int32_t m_online = 0;  // 1: online
};

struct GuildPositionInfo {
    int32_t m_first = 0;  // the rank
    int32_t m_positionId = 0;
    std::string m_title;
    int32_t m_values[3] = {};  // invite right, expel right (0 or 1), tribute percentage
};

struct GuildRelationInfo {
    int32_t m_guildId = 0;
    int32_t m_relation = 0;  // 0 or 1
    std::string m_guildName;
};

struct GuildExpelledInfo {
    std::string m_texts[3];  // name, reason; the packets leave the third empty
};

struct GuildTotalInfoLine {
    std::vector<int32_t> m_values;
    std::string m_text;
};

// A position change that the position page collects: title, the rights bits (0x01 join, 0x10 punish),
// then the rank and the tribute percent.
struct GuildPositionSetting {
    std::string m_title;
    int32_t m_rights = 0;
    int32_t m_values[2] = {};
};

class CGuildInfo {
public:
    CGuildInfo() { Clear(); }

    void Clear();
    void AddMember(const GuildMemberInfo& member) { m_members.push_back(member); }
    void ClearMembers() { m_members.clear(); }
    // The operations below refresh the guild windows only when they change something.
    int RemoveMemberByName(const std::string& name);
    void SetMemberOnline(int32_t accountId, int32_t state);
    void SetMemberState(int32_t accountId, int32_t state, int32_t charId, int16_t sex, int16_t headStyle,
                        int16_t headColour);
    // Without a refresh.
    void UpdatePosition(const GuildPositionInfo& position);
    // Every member's share of the total contribution and its position title.
    void GetMemberShare();
    void SetMemberPosition(int32_t accountId, int32_t charId, int32_t positionId);
    void AddExpelledMember(const GuildExpelledInfo& expelled);
    void RemoveRelation(int32_t guildId, int32_t relation);
    int CountRelations(int32_t relation) const;

    std::string m_guildName, m_masterName, m_noticeSubject, m_noticeText;
    // Figure n of the guild-information packet at index n - 1 (figure 3 is the packet field of
    // figure 2 shown beside the online icon; Clear keeps it).
    std::array<int32_t, 11> m_figures = {};
    std::string m_guildText;
    int32_t m_pageAccessMask = -1;  // -1 until the server has sent it
    int32_t m_guildId = 0;
    int32_t m_emblemId = 0;
    int32_t m_inviteRight = 0, m_expelRight = 0;  // the player's own position rights
    int32_t m_isMaster = 0;
    // Set as each page is made: information, members, positions, skills, expelled members.
    int32_t m_pageFlags[5] = {};
    std::vector<GuildPositionInfo> m_positions;
    std::vector<GuildMemberInfo> m_members;
    std::vector<GuildRelationInfo> m_relations;
    std::vector<GuildExpelledInfo> m_expelled;
    std::vector<GuildTotalInfoLine> m_totalInfo;
    std::map<int32_t, std::string> m_positionNames;
    std::map<int32_t, std::array<int32_t, 3>> m_pendingMemberPositions;
    std::map<int32_t, GuildPositionSetting> m_pendingPositionChanges;
    // Set by a guild page when it asks for the relation, member or position list: the handlers
    // that take an entry out of a list wait for it. The zobe of an operation the player started
    // and the server has not confirmed yet.
    int32_t m_relationListAsked = 0, m_memberListAsked = 0, m_positionListAsked = 0;
    int32_t m_pendingZobe = 0;
};

inline CStaticObject<CGuildInfo> g_guildInfoObject;

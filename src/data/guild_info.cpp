// The guild information's operations beyond plain assignment, each ending in a refresh of the
// guild windows when it changed something.
#include "data/guild_info.h"

#include <algorithm>

#include "data/data_hooks.h"

// Also run by the constructor. The list-asked flags and m_pendingZobe keep their values, and the
// guild windows are not refreshed.
void CGuildInfo::Clear() {
    m_guildId = m_emblemId = m_inviteRight = m_expelRight = m_isMaster = 0;
    m_pageAccessMask = -1;
    std::fill(std::begin(m_pageFlags), std::end(m_pageFlags), 0);
    m_guildName.clear();
    m_masterName.clear();
    m_noticeSubject.clear();
    m_noticeText.clear();
    m_guildText.clear();
    // Figures count from 1, so figure 3, the one kept, is m_figures[2].
    for (size_t figure = 1; figure <= m_figures.size(); ++figure)
        if (figure != 3) m_figures[figure - 1] = 0;
    m_positions.clear();
    m_members.clear();
    m_relations.clear();
    m_expelled.clear();
    m_totalInfo.clear();
    m_positionNames.clear();
    m_pendingMemberPositions.clear();
    m_pendingPositionChanges.clear();
}

int CGuildInfo::RemoveMemberByName(const std::string& name) {
    const auto member =
        std::ranges::find_if(m_members, [&](const GuildMemberInfo& m) { return m.m_name == name; });
    if (member == m_members.end()) return 0;
    // Only the first member of that name goes. Later members move down one place, so indexes and
    // pointers into m_members do not survive this.
    m_members.erase(member);
    RefreshGuildWindows();
    return 1;
}

void CGuildInfo::SetMemberOnline(int32_t accountId, int32_t state) {
    const auto member =
        std::ranges::find_if(m_members, [&](const GuildMemberInfo& m) { return m.m_accountId == accountId; });
    if (member == m_members.end()) return;
    member->m_online = state;
    RefreshGuildWindows();
}

// The account id is ignored; the character id alone picks the member.
void CGuildInfo::SetMemberState(int32_t, int32_t state, int32_t charId, int16_t sex, int16_t headStyle,
                                int16_t headColour) {
    const auto member =
        std::ranges::find_if(m_members, [&](const GuildMemberInfo& m) { return m.m_charId == charId; });
    if (member == m_members.end()) return;
    member->m_sex = sex;
    member->m_headStyle = headStyle;
    member->m_headColour = headColour;
    member->m_online = state;
    RefreshGuildWindows();
}

void CGuildInfo::UpdatePosition(const GuildPositionInfo& position) {
    const auto entry = std::ranges::find_if(
        m_positions, [&](const GuildPositionInfo& p) { return p.m_positionId == position.m_positionId; });
    // Replaces a known position only; an unknown id is dropped, not added. m_positionNames is left
    // as it is, so member titles do not follow from this.
    if (entry != m_positions.end()) *entry = position;
}

void CGuildInfo::GetMemberShare() {
    // Summed as double because contributions are 32-bit: neither the total nor a contribution
    // times 100 can overflow.
    double total = 0.0;
    for (const GuildMemberInfo& member : m_members) total += member.m_contribution;
    for (GuildMemberInfo& member : m_members) {
        // Contributions of 30 and 90 give a total of 120 and shares of 25 and 75 percent. A zero
        // total gives 0 instead of a division by zero.
        member.m_share = total == 0.0 ? 0.0f : static_cast<float>(member.m_contribution * 100.0 / total);
        // operator[] adds an empty title for a position id that has no name yet, which is why this
        // cannot be a const method.
        member.m_positionName = m_positionNames[member.m_positionId];
    }
}

void CGuildInfo::SetMemberPosition(int32_t accountId, int32_t charId, int32_t positionId) {
    const auto member = std::ranges::find_if(m_members, [&](const GuildMemberInfo& m) {
        return m.m_accountId == accountId && m.m_charId == charId;
    });
    if (member == m_members.end()) return;
    member->m_positionId = positionId;
    // The title is a copy stored in the member, so it has to be set together with the id.
    member->m_positionName = m_positionNames[positionId];
    RefreshGuildWindows();
}

void CGuildInfo::AddExpelledMember(const GuildExpelledInfo& expelled) {
    m_expelled.push_back(expelled);
    RefreshGuildWindows();
}

void CGuildInfo::RemoveRelation(int32_t guildId, int32_t relation) {
    // Both guild and relation must match, so an entry for the same guild under the other relation
    // stays.
    const auto entry = std::ranges::find_if(m_relations, [&](const GuildRelationInfo& r) {
        return r.m_guildId == guildId && r.m_relation == relation;
    });
    if (entry == m_relations.end()) return;
    m_relations.erase(entry);
    RefreshGuildWindows();
}

int CGuildInfo::CountRelations(int32_t relation) const {
    return static_cast<int>(
        std::count_if(m_relations.begin(), m_relations.end(),
                      [&](const GuildRelationInfo& r) { return r.m_relation == relation; }));
}

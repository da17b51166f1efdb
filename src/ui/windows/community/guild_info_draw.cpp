// The information page's drawing: the figures, the online mark, the emblem, the tendency chart and
// the allied and hostile guilds.
#include <cmath>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "data/guild_info.h"
#include "res/resource_cache.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/community/guild_info_manage_wnd.h"

namespace {

// The guild's figures by their place in the information packet.
enum GuildInfoFigure : size_t {
    // These are indexes into m_figures, so each number has to match the place where the packet's
    // handler stored that figure.
    kInfoLevel = 0,
    kInfoMembers = 1,
    kInfoOnline = 2,
    kInfoMaxMembers = 3,
    kInfoAverageLevel = 4,
    kInfoExperience = 5,
    // Place 6 has no name because nothing on this page draws it; the jump from 5 to 7 has to stay.
    kInfoTribute = 7,
    kInfoTendencyH = 8,
    kInfoTendencyV = 9
};
// The chart's scale is a single-precision constant taken into double arithmetic, so 50 maps to 20.
constexpr double kInfoTendencyScale = double(0.42f);
// The corner of the 2 x 2 point for a tendency of 0. The 88 pixel field starts at 24 and 189, so
// its two middle pixels begin at 24 + 43 = 67 and 189 + 43 = 232.
constexpr int kInfoChartX = 67, kInfoChartY = 232;
constexpr int kInfoTextHeight = 12;

}  // namespace

// Truncates towards zero, so both signs behave alike: 50 gives 20 and -50 gives -20. A value of
// 100 gives 41, which puts the point at 108, still inside the field that ends at 111. Nothing here
// clamps larger values.
int UIGuildInfoManageWnd::TendencyOffset(int32_t value) {
    return int(std::trunc(value * kInfoTendencyScale));
}

void UIGuildInfoManageWnd::OnDraw() {
    UIGuildWnd::OnDraw();
    DrawTexts();
    DrawOnlineMark();
    // The 26 x 26 backdrop leaves a one pixel rim round a 24 x 24 emblem drawn at 300, 65.
    FillRect(299, 64, 26, 26, ColorChipArgb(6, 2));
    // Asked on each draw, so an emblem that was absent when the page opened appears once the cache
    // reports its file; until then the backdrop stays empty.
    if (CResourceCache::GetInstance().IsExist(m_emblemFileName.c_str()))
        DrawBitmap(300, 65, LoadBitmapAsNamed(m_emblemFileName), 1);
    DrawTendency();
    FillRect(200, 155, 168, 48, ColorChipArgb(14, 6));
    DrawRelations(0, kAllyTop, m_selectedAlly);
    FillRect(200, 229, 168, 48, ColorChipArgb(14, 6));
    DrawRelations(1, kHostileTop, m_selectedHostile);
}

void UIGuildInfoManageWnd::DrawTexts() {
    const CGuildInfo& guild = Guild();
    const auto& f = guild.m_figures;
    const auto text = [this](int x, int y, const std::string& line) {
        TextOut(x, y, line.c_str(), 0, 0, kInfoTextHeight, 0);
    };
    // Label and value go in as arguments, never as the format, so a percent sign in a guild's name
    // is drawn as it stands.
    const auto named = [](int msg, const std::string& value) {
        return FormatStr("%s : %s", GetMsgStr(msg), value.c_str());
    };
    const auto number = [](int msg, int32_t value) { return FormatStr("%s : %d", GetMsgStr(msg), value); };
    text(8, 49, named(328, guild.m_guildName));
    text(8, 65, number(329, f[kInfoLevel]));
    text(8, 81, named(330, guild.m_masterName));
    text(8, 97,
         FormatStr("%s : %d / %d", GetMsgStr(msg_texts::kGuildMemberCountText), f[kInfoMembers],
                   f[kInfoMaxMembers]));
    text(8, 113, number(332, f[kInfoAverageLevel]));
    text(8, 129, named(333, guild.m_guildText));
    text(8, 161, GetMsgStr(msg_texts::kGuildTendencyText));
    text(200, 49, number(335, f[kInfoExperience]));
    text(200, 73, GetMsgStr(msg_texts::kGuildEmblemText));
    text(200, 97, number(337, f[kInfoTribute]));
    text(200, 139, GetMsgStr(msg_texts::kAlliedGuildsText));
    text(200, 213, GetMsgStr(msg_texts::kHostileGuildsText));
}

void UIGuildInfoManageWnd::DrawOnlineMark() {
    const auto& f = Guild().m_figures;
    CBitmapRes* mark = LoadUIBitmap("유저인터페이스\\basic_interface\\grp_online.bmp");
    if (g_serviceSettings.serviceType == 0) {
        DrawBitmap(128, 95, mark, 1);
        const std::string online = FormatStr("   %d", f[kInfoOnline]);
        TextOut(138, 97, online.c_str(), 0, 0, kInfoTextHeight, 0);
        return;
    }
    // Has to be the same text, at the same height, as the member line in DrawTexts, since its
    // width decides where the mark goes.
    const std::string members = FormatStr("%s : %d / %d", GetMsgStr(msg_texts::kGuildMemberCountText),
                                          f[kInfoMembers], f[kInfoMaxMembers]);
    // The member line starts at 8, so adding 16 leaves an 8 pixel gap after it: a width of 100
    // puts the mark at 116.
    const int x = GetTextWidth(members.c_str(), 0, 0, kInfoTextHeight, 0) + 16;
    DrawBitmap(x, 95, mark, 1);
    const std::string online = FormatStr(" %d", f[kInfoOnline]);
    TextOut(x + BitmapWidth(mark), 97, online.c_str(), 0, 0, kInfoTextHeight, 0);
}

void UIGuildInfoManageWnd::DrawTendency() {
    FillRect(23, 188, 90, 90, ColorChipArgb(14, 6));
    FillRect(24, 189, 88, 88, ColorChipArgb(6, 2));
    FillRect(kInfoChartX, 189, 2, 88, ColorChipArgb(22, 2));
    FillRect(24, kInfoChartY, 88, 2, ColorChipArgb(22, 2));
    const auto& f = Guild().m_figures;
    // Screen rows grow downwards, so the vertical offset is subtracted: 50 on both axes draws the
    // point at 87, 212, up and to the right. It is drawn after the axes so that they do not cover
    // it.
    FillRect(kInfoChartX + TendencyOffset(f[kInfoTendencyH]), kInfoChartY - TendencyOffset(f[kInfoTendencyV]),
             2, 2, ColorChipArgb(2, 2));
    TextOut(63, 176, "R", 0, 0, kInfoTextHeight, 0);
    TextOut(11, 227, "V", 0, 0, kInfoTextHeight, 0);
    TextOut(64, 281, "W", 0, 0, kInfoTextHeight, 0);
    TextOut(116, 227, "F", 0, 0, kInfoTextHeight, 0);
}

// Both kinds share one list, so row counts only the matching entries. With kinds 1, 0, 0 and kind
// 0 asked for, row 0 is the second entry. PickMenu counts the same way, and the two must agree or
// the highlighted guild is not the one dropped. A selected of -1 matches no row.
void UIGuildInfoManageWnd::DrawRelations(int32_t kind, int top, int32_t selected) {
    int row = 0;
    for (const GuildRelationInfo& relation : Guild().m_relations) {
        if (relation.m_relation != kind) continue;
        const int y = top + kRowHeight * row;
        if (row == selected) FillRect(204, y, 80, kRowHeight, ColorChipArgb(6, 2));
        TextOut(204, y, relation.m_guildName.c_str(), 0, 0, kInfoTextHeight, 0);
        if (++row == kRowsShown) return;
    }
}

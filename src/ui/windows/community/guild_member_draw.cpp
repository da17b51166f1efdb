// The guild member page's drawing: the table, the member rows with the heads of those online, and
// the job names that some services choose by sex.
#include <string>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/resource_names.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/controls/button.h"
#include "ui/controls/control_support.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/community/guild_member_manage_wnd.h"

namespace {

// Each column is followed by a one pixel gap, so from 5 the columns start at 5, 91, 160, 204, 235,
// 276 and 319. DrawRow's text places are written out as these starts plus 3 (94, 163, 207 and so
// on), so a changed width needs them changed too.
constexpr int kMemberColumnWidths[7] = {85, 68, 43, 30, 40, 42, 62};
// In the same order as the widths; OnDraw walks both arrays with one index.
constexpr int kMemberHeaderMsgs[7] = {407, 503, 504, 408, 505, 506, 507};
constexpr int kMemberTextHeight = 12, kMemberLineTop = 84;
constexpr uint32_t kMemberOnlineColour = 0xE4FFE2;

// Jobs first .. last whose names the services below show by sex, with the message of the first job
// for each sex (-1: that sex keeps the table's text).
struct SexJobNames {
    // Both ends are included; a single job has first equal to last.
    int32_t first, last;
    int maleMsg, femaleMsg;
};
constexpr SexJobNames kSexJobNames[] = {
    {0, 0, 861, 874},         {1, 12, 862, 875},        {14, 18, 958, 964},      {19, 19, 963, -1},
    {20, 20, -1, 969},        {23, 23, 1115, 1116},     {4001, 4001, 970, 977},  {4002, 4007, 971, 978},
    {4008, 4013, 984, 990},   {4015, 4019, 996, 1002},  {4020, 4020, 1001, -1},  {4021, 4021, -1, 1007},
    {4046, 4046, 1117, 1118}, {4047, 4048, 1119, 1120}, {4049, 4049, 1121, 1122}};
// Jobs 4047 and 4048 share one name.
constexpr bool SharesOneName(const SexJobNames& names) { return names.first == 4047; }

bool ShowsJobNamesBySex() {
    const int service = g_serviceSettings.serviceType;
    return service == 5 || service == 6 || service == 12;
}

// Null for an empty path, an absent file or a resource of another type, so callers need only one
// check.
template <class Res>
const Res* MemberHeadRes(const std::string& path) {
    CResourceCache& cache = CResourceCache::GetInstance();
    if (path.empty() || !cache.IsExist(path.c_str())) return nullptr;
    return dynamic_cast<const Res*>(cache.Get(path.c_str()));
}

}  // namespace

// Looks for a listed job whose table text equals this job's own, then counts on from the message
// of that range's first job. Job 3 lies in 1 .. 12, so it gives 862 + 2 = 864 for a male and 875 +
// 2 = 877 for a female.
std::string UIGuildMemberManageWnd::JobDisplayName(int32_t job, int32_t sex) {
    const CJobNameTables& tables = g_clientContext.JobNameTables();
    const std::string own = tables.GetTextTableEntry(job);
    // Stops on an empty text, which would otherwise match any listed job whose text is empty too
    // and take its name.
    if (!ShowsJobNamesBySex() || own.empty()) return own;
    // The table's text decides, so a job sharing another's text takes that job's name.
    for (const SexJobNames& names : kSexJobNames) {
        const int first = sex != 0 ? names.maleMsg : names.femaleMsg;
        // Goes on to the later ranges, as one of them may still match; when none does, the table's
        // text is returned.
        if (first < 0) continue;
        // A range that shares one name uses its first message throughout. Counting on would give
        // job 4048 the message 1120 for a male, which is the female name.
        for (int32_t listed = names.first; listed <= names.last; ++listed)
            if (own == tables.GetTextTableEntry(listed))
                return GetMsgStr(SharesOneName(names) ? first : first + (listed - names.first));
    }
    return own;
}

void UIGuildMemberManageWnd::OnDraw() {
    UIGuildWnd::OnDraw();
    // Moves every row's controls out of sight before DrawRow brings back those in use. Without
    // this, a row left empty by scrolling or by a shorter list would still show its former texts.
    // Buttons are missing for anyone but the master, hence the null check.
    for (int r = 0; r < kRows; ++r) {
        for (UIWindow* control :
             {static_cast<UIWindow*>(m_memoTexts[r]), static_cast<UIWindow*>(m_nameTexts[r]),
              static_cast<UIWindow*>(m_positionTexts[r]), static_cast<UIWindow*>(m_jobTexts[r]),
              static_cast<UIWindow*>(m_positionButtons[r])})
            if (control) control->Move(-200, -200);
    }
    FillRect(4, 45, m_w - 22, m_h - 106, ColorChipArgb(14, 6));
    // Draws the cells for all rows, filled or not; the backdrop showing through the gaps makes the
    // grid lines.
    for (int y = 46; y < 256; y += kRowHeight) {
        int x = 5;
        for (int width : kMemberColumnWidths) {
            FillRect(x, y, width, 34, ColorChipArgb(2, 2));
            x += width + 1;
        }
    }
    int x = 5;
    for (int c = 0; c < 7; ++c) {
        TextOut(x + 3, 49, GetMsgStr(kMemberHeaderMsgs[c]), 0, 0, kMemberTextHeight, 0);
        x += kMemberColumnWidths[c] + 1;
    }
    // With m_top 2 and one member a row, drawing starts at index 2, which lands on row 0.
    const int skip = m_top * m_perRow, shown = m_visibleRows * m_perRow;
    for (int index = skip; index < int(m_members.size()) && index - skip < shown; ++index)
        DrawRow(m_members[size_t(index)], index, (index - skip) / m_perRow);
}

// Expects row to be one of the visible rows, as it indexes the control arrays directly.
void UIGuildMemberManageWnd::DrawRow(const GuildMemberInfo& member, int index, int row) {
    const int y = kMemberLineTop + kRowHeight * row;
    uint32_t under = ColorChipArgb(2, 2);
    // Remembers the last colour painted, since the labels above it are given that colour as their
    // background. The order makes the selection win over the online colour.
    if (member.m_online == 1) FillRect(5, y - 3, m_w - 24, 34, under = ColourRefToArgb(kMemberOnlineColour));
    if (index == m_selected) FillRect(5, y - 3, m_w - 24, 34, under = ColorChipArgb(6, 2));
    for (UIStaticText* text : {m_nameTexts[row], m_positionTexts[row], m_jobTexts[row], m_memoTexts[row]})
        PaintUnder(text, under);
    // Only the master's page has these buttons, while the labels below are made for everyone.
    if (m_positionButtons[row]) m_positionButtons[row]->Move(142, kFirstRowTop + kRowHeight * row);
    m_nameTexts[row]->SetTextEllipsis(member.m_name);
    m_nameTexts[row]->Move(44, y);
    m_positionTexts[row]->SetTextEllipsis(member.m_positionName);
    m_positionTexts[row]->Move(94, y);
    if (member.m_online == 1) DrawHead(member, y);
    m_jobTexts[row]->SetTextEllipsis(JobDisplayName(member.m_job, member.m_sex));
    m_jobTexts[row]->Move(163, y);
    const auto text = [this, y](int x, const std::string& line) {
        TextOut(x, y, line.c_str(), 0, 0, kMemberTextHeight, 0);
    };
    text(207, FormatStr("%d", member.m_number));
    m_memoTexts[row]->SetTextEllipsis(member.m_memo);
    m_memoTexts[row]->Move(238, y);
    // The percent sign is passed as an argument so the format does not read it as a conversion; a
    // share of 12.4 shows as "12 %".
    text(279, FormatStr("%0.0f %s", double(member.m_share), "%"));
    text(322, FormatStr("%d", member.m_contribution));
}

// Layer 1 of action 0, frame 0 of the member's head, in the member's hair colour when one is set.
void UIGuildMemberManageWnd::DrawHead(const GuildMemberInfo& member, int y) {
    const CResourceNames& names = g_clientContext.ResourceNames();
    int head = member.m_headStyle;
    const auto* sprite = MemberHeadRes<CSprRes>(names.GetHeadSprPath(head, member.m_sex));
    const auto* action = MemberHeadRes<CActRes>(names.GetHeadActPath(head, member.m_sex));
    // Sprite and action are both needed, so without either the row simply has no head.
    if (!sprite || !action) return;
    // Colour 0 means the sprite's own palette; a palette that cannot be found falls back to it as
    // well, in the draw call below.
    const CPaletteRes* palette = member.m_headColour != 0
                                     ? MemberHeadRes<CPaletteRes>(names.GetHeadPalettePath(
                                           head, member.m_sex, member.m_headColour, member.m_job))
                                     : nullptr;
    // The picture's corner goes to the point: the offset hangs the head from a body's anchor, which
    // would put it rows above its own.
    CSprClip clip = action->GetMotion(0, 0).GetClip(1);
    // Changes only the local copy of the clip; the action in the cache is shared and keeps its
    // offsets.
    clip.x = clip.y = 0;
    DrawSpriteClipOnSurface(8, y, sprite, clip, palette ? palette->m_pal : sprite->m_pal);
}

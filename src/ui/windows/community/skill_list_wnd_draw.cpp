// The skill window's drawing: its frame, the points line, the list and tree views and the player's
// animated figure.
#include <string>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/skill_lists.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/skill_queries.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/controls/tab_control.h"
#include "ui/tabbed_frame.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/windows/community/skill_list_wnd.h"

namespace {

// Fills take ARGB; the colours below are written as colour references (0xBBGGRR) like the texts.
constexpr uint32_t SkillWndArgb(uint32_t bgr) {
    // Swaps the red and blue bytes and sets full alpha: 0xCCC0FF becomes 0xFFFFC0CC.
    return 0xFF000000u | (bgr & 0xFFu) << 16 | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu);
}

// The byte order is blue, green, red, so 0xFF0000 here is blue. Text calls take these values as
// they are; fills and frames need SkillWndArgb around them.
constexpr uint32_t kSkillWndBlack = 0x000000, kSkillWndWhite = 0xFFFFFF, kSkillWndGrey = 0x787878,
                   kSkillWndBlue = 0xFF0000, kSkillWndRed = 0x0000FF, kSkillWndCellText = 0x666666,
                   kSkillWndHighlightFill = 0xCCC0FF, kSkillWndHighlightFrame = 0xC1B6FF,
                   kSkillWndRaisable = 0xF0C4AF, kSkillWndUseLevelDiffers = 0x7F3CFF,
                   kSkillWndPlanned = 0xFF3C7F;
constexpr int kSkillWndFigureAction = 23, kSkillWndFigureStepMs = 300, kSkillWndFigureSteps = 3;
constexpr int kSkillWndNvService = 12, kSkillWndTintGrey = 0, kSkillWndTintRed = 1, kSkillWndTintBlue = 3;
constexpr char kSkillWndFallbackIcon[] = "유저인터페이스\\item\\tn_fervortonicjar.bmp";

// Falls back to a stock picture when the skill has none of its own. The result is still tested by
// both views, since the fallback may fail to load too.
CBitmapRes* SkillWndIcon(const PlayerSkillInfo& skill) {
    CBitmapRes* icon = LoadUIBitmap(CResourceNames::MakeItemBmpPath(skill.m_skillName.c_str()).c_str());
    return icon ? icon : LoadUIBitmap(kSkillWndFallbackIcon);
}

// The use level shown: the stored one, or the level when none fits.
int SkillWndUseLevel(const PlayerSkillInfo& skill) {
    // At level 5 a stored 3 shows as 3, while a stored 0 or 7 shows as 5.
    const int stored = g_clientContext.PlayerStatus().GetSkillValue(skill.m_skillId);
    return stored < 1 || stored > skill.m_level ? skill.m_level : stored;
}

// The level held by the context, without planned raises. Both views compare it with the working
// level and change the colour of the number when the working one is higher.
int SkillWndContextLevel(const UINewSkillListWnd& wnd, const PlayerSkillInfo& skill) {
    return wnd.FindSkillRecord(skill.m_skillId, true).m_level;
}

template <class Res>
Res* SkillWndFindRes(const std::string& path) {
    // Gives null for an empty path, a file the cache doesn't know or a resource of another type.
    // Callers use the empty path to mean that no palette is set.
    CResourceCache& cache = CResourceCache::GetInstance();
    if (path.empty() || !cache.IsExist(path.c_str())) return nullptr;
    return dynamic_cast<Res*>(cache.Get(path.c_str()));
}

}  // namespace

void UINewSkillListWnd::OnProcess() {
    // The signed difference keeps working when the 32-bit clock wraps: due at 0xFFFFFFF0 and now
    // at 0x10 gives 32, so the step is due.
    if (m_figureStepDue != 0 && int32_t(g_uiInput.Now() - m_figureStepDue) >= 0) Invalidate();
}

void UINewSkillListWnd::OnDraw() {
    // Cleared before drawing so that DrawCharacter can set the earliest step anew. The list view
    // draws no figure, so there it stays 0 and OnProcess asks for nothing.
    m_figureStepDue = 0;
    // The list view is painted whole at each draw. The tree view repaints only the figure on its
    // white patch unless m_fullRedraw is set, so code that changes anything else in the tree must
    // set that flag before Invalidate.
    if (IsListView() || m_fullRedraw) {
        DrawFrame();
        DrawPointsLine();
    } else {
        FillRect(m_tabControl->m_w + 10, 302, 45, 60, SkillWndArgb(kSkillWndWhite));
        DrawCharacter();
    }
    m_fullRedraw = 0;
}

void UINewSkillListWnd::DrawFrame() {
    DrawTabbedFrame(*this, m_tabControl->m_w, GetMsgStr(msg_texts::kSkillWndTitleMsg));
}

// Planned spending shows as points left, in blue, over the points owned.
void UINewSkillListWnd::DrawPointsLine() {
    // Besides the points, this goes on to draw the current view, so DrawFrame has to run before it
    // or the frame would cover the result.
    const int x = IsListView() ? 30 : 80, y = m_h - 23;
    const char* format = GetMsgStr(msg_texts::kSkillPointsMsg);
    const std::string line = FormatCheckedMsg(format, {m_workingPoints});
    TextOut(x, y, line.c_str(), 0, 0, 12, kSkillWndBlack);
    const int owned = g_clientContext.PlayerStatus().m_skillPoints;
    // The blue number is drawn over the black one, placed by the width of the text before "%d".
    // With a format like "Points: %d", 3 left of 5 reads "Points: 3 / 5" with a blue 3. The format
    // must contain "%d", as its position is the length copied into head.
    if (m_workingPoints < owned) {
        const std::string rest = " / " + std::to_string(owned);
        TextOut(x + GetTextWidth(line.c_str(), 0, 0, 12, 0), y, rest.c_str(), 0, 0, 12, kSkillWndBlack);
        const std::string head(format, std::string_view(format).find("%d"));
        TextOut(x + GetTextWidth(head.c_str(), 0, 0, 12, 0), y, std::to_string(m_workingPoints).c_str(), 0, 0,
                12, kSkillWndBlue);
    }
    if (IsListView()) return DrawListView();
    DrawTreeView();
    DrawCharacter();
}

void UINewSkillListWnd::DrawListView() {
    const SkillList& skills = GetPageList(m_curTab);
    int index = 0, i = 0;
    for (const PlayerSkillInfo& skill : skills) {
        // Counts records, not rows, so the records scrolled off the top are passed over without
        // using up a visible place.
        if (index++ < m_columns * m_firstRow) continue;
        if (i >= m_rows * m_columns) break;
        const int y0 = 30 + kListRowHeight * i;
        // The hovered cell is counted from the start of the list, not from the top of the view, so
        // the scroll offset is added before comparing.
        if (m_firstRow + i == m_hoveredCell) {
            // The level is tested first, so an unlearned skill without a cost takes 10, not 14.
            const int column = skill.m_level == 0 ? 10 : skill.m_spCost == 0 ? 14 : 6;
            FillRect(104, y0 + 2, 164, 28, ColorChipArgb(column, 2));
        }
        // Advanced here because the unlearned rows leave the loop body early below; y0 already
        // holds this row's place.
        ++i;
        const uint32_t text = skill.m_level == 0 ? kSkillWndGrey : kSkillWndBlack;
        if (CBitmapRes* icon = SkillWndIcon(skill)) {
            if (skill.m_level == 0)
                DrawBitmapTinted(kSkillWndTintGrey, 44, y0 + 4, icon, 1, 0);
            else
                DrawBitmap(44, y0 + 4, icon, 1);
        }
        TextOut(112, y0 + 5, GetSkillName(skill.m_skillId), 0, 0, 12, text);
        if (skill.m_level == 0) continue;
        const bool useLevel = IsLevelUseSkill(skill.m_skillId);
        const char* label = g_serviceSettings.serviceType == kSkillWndNvService ? "Nv :" : "Lv :";
        // The label and the number shift together: 113 and 137 while raises are pending, 124 and
        // 149 otherwise. Skills without a chosen use level keep 113 and 137.
        TextOut(useLevel && !m_pending ? 124 : 113, y0 + 17, label, 0, 0, 12, text);
        const uint32_t levelColour =
            skill.m_level > SkillWndContextLevel(*this, skill) ? kSkillWndBlue : text;
        const int use = SkillWndUseLevel(skill);
        if (useLevel) {
            char number[16];
            std::snprintf(number, sizeof(number), "%2d", use);
            const int ux = m_pending ? 137 : 149;
            TextOut(ux, y0 + 17, number, 0, 0, 12, use != skill.m_level ? kSkillWndRed : text);
            // The slash is placed from the measured width of the use level, and the full level
            // from that of the slash, so the parts don't overlap whatever the digits measure.
            const int slash = ux + GetTextWidth(number, 0, 0, 12, 0) + 7;
            TextOut(slash, y0 + 17, "/ ", 0, 0, 12, text);
            std::snprintf(number, sizeof(number), "%2d", skill.m_level);
            TextOut(slash + GetTextWidth("/ ", 0, 0, 12, 0), y0 + 17, number, 0, 0, 12, levelColour);
        } else {
            TextOut(137, y0 + 17, std::to_string(skill.m_level).c_str(), 0, 0, 12, levelColour);
        }
        std::string sp;
        if (skill.m_type == 0) {
            sp = GetMsgStr(msg_texts::kPassiveText);
        } else {
            int amount = skill.GetLevelUseSpAmount(skill.m_level);
            // For a skill with a chosen use level that the context still marks upgradable, the
            // cost is that of the use level. If the amount found there is 0, m_spCost stands in
            // for it.
            if (useLevel && FindSkillRecord(skill.m_skillId, true).m_isUpgradable) {
                const int atUse = skill.GetLevelUseSpAmount(use);
                amount = atUse != 0 && use <= skill.m_level ? atUse : int(skill.m_spCost);
            }
            // For these two skills the amount is shown as a percentage.
            const bool percent = skill.m_skillId == 2039 || skill.m_skillId == 2464;
            sp = "Sp : " + std::to_string(amount) + (percent ? "%" : "");
        }
        TextOut(212, y0 + 17, sp.c_str(), 0, 0, 12, text);
    }
}

void UINewSkillListWnd::DrawTreeView() {
    const CBitmapRes* empty = LoadUIBitmap("유저인터페이스\\basic_interface\\no_skill.bmp");
    // An empty frame goes under all 42 places first, at the same corner the icons use. Place 9 is
    // column 2, row 1, so it lands at 212, 100. If the picture is missing the loop draws nothing.
    for (int v = 0; v < kTreeCells && empty; ++v)
        DrawBitmap(76 + 68 * (v % kTreeColumns), 44 + 56 * (v / kTreeColumns), empty, 0);
    const bool others = IsOthersTab(m_curTab);
    // The others page is the context's own list, whose places only this view gives.
    const int page = PageOfTab(m_curTab);
    if (page < 0) return;
    // A reference that can be written through, because the loop stores places into the records
    // themselves.
    SkillList& skills = page == kPages ? g_clientContext.SkillLists().m_extraSkills : m_pages[page];
    int count = 0;
    for (PlayerSkillInfo& skill : skills) {
        // m_treeX is one running place number, not a column. Records of the others page are
        // numbered by list order at each draw, and on the other pages only those still at -1 are.
        // Records out of view are counted as well, so scrolling doesn't change the numbers.
        if (others || skill.m_treeX == -1) skill.m_treeX = count;
        ++count;
        const int first = kTreeColumns * m_firstRow;
        // With first row 1, places 7 to 48 are in view; place 16 becomes v = 9 and is drawn at
        // 208, 96.
        if (skill.m_treeX < first || skill.m_treeX >= first + kTreeCells) continue;
        const int v = skill.m_treeX - first;
        const int x = 72 + 68 * (v % kTreeColumns), y = 40 + 56 * (v / kTreeColumns);
        const auto need =
            std::find_if(m_highlight.begin(), m_highlight.end(),
                         [&](const SkillPrerequisite& p) { return p.first == skill.m_skillId; });
        // The iterator may be read only where this is true, since it then points at a found entry;
        // the later use of need->second relies on that.
        const bool highlighted = !others && need != m_highlight.end();
        const bool raisable = m_workingPoints != 0 && skill.m_isValid && skill.m_isUpgradable;
        // The highlight wins over the raisable colour, both here and in the choice of icon tint
        // below. A plain cell still gets a white fill.
        if (highlighted) {
            FillRect(x + 3, y + 3, 26, 26, SkillWndArgb(kSkillWndHighlightFill));
            DrawRectFrame(x + 2, y + 2, 28, 28, SkillWndArgb(kSkillWndHighlightFrame));
        } else {
            FillRect(x + 3, y + 3, 26, 26, SkillWndArgb(raisable ? kSkillWndRaisable : kSkillWndWhite));
            if (raisable) DrawRectFrame(x + 2, y + 2, 28, 28, SkillWndArgb(kSkillWndRaisable));
        }
        uint32_t text = kSkillWndCellText;
        if (CBitmapRes* icon = SkillWndIcon(skill)) {
            if (highlighted)
                DrawBitmapTinted(kSkillWndTintRed, x + 4, y + 4, icon, 1, 0);
            else if (raisable)
                DrawBitmapTinted(kSkillWndTintBlue, x + 4, y + 4, icon, 1, 0);
            else if (skill.m_level != 0)
                DrawBitmap(x + 4, y + 4, icon, 1);
            else
                DrawBitmapTinted(kSkillWndTintGrey, x + 4, y + 4, icon, 1, 0);
        }
        if (!highlighted && !raisable && skill.m_level == 0) text = kSkillWndGrey;
        // The level the highlighted entry asks for, written at the icon's lower right; an entry of
        // 0 shows no number.
        if (highlighted && need->second > 0)
            TextOutWithOutline(x + 30, y + 18, std::to_string(need->second).c_str(), 0, kSkillWndWhite,
                               kSkillWndBlack, 0, 11, 0);
        if (skill.m_level != 0) {
            const uint32_t levelColour =
                skill.m_level > SkillWndContextLevel(*this, skill) ? kSkillWndPlanned : kSkillWndBlack;
            if (IsLevelUseSkill(skill.m_skillId)) {
                const int use = SkillWndUseLevel(skill);
                const std::string a = std::to_string(use), slash = " / ", b = std::to_string(skill.m_level);
                const int wa = GetTextWidth(a.c_str(), 0, 0, 11, 0),
                          ws = GetTextWidth(slash.c_str(), 0, 0, 11, 0);
                // Centres the three parts as one text under the 24 pixel icon. Widths of 6, 14 and
                // 12 make 32, so the text starts 4 pixels left of the icon.
                int tx = x + 4 + (24 - wa - ws - GetTextWidth(b.c_str(), 0, 0, 11, 0)) / 2;
                TextOutWithOutline(tx, y + 30, a.c_str(), 0,
                                   use != skill.m_level ? kSkillWndUseLevelDiffers : kSkillWndBlack,
                                   kSkillWndWhite, 0, 11, 0);
                // The assignment inside the call moves tx past the use level, and the next call
                // counts on that when it adds only the slash's width.
                TextOutWithOutline(tx += wa, y + 30, slash.c_str(), 0, kSkillWndBlack, kSkillWndWhite, 0, 11,
                                   0);
                TextOutWithOutline(tx + ws, y + 30, b.c_str(), 0, levelColour, kSkillWndWhite, 0, 11, 0);
            } else {
                const std::string level = std::to_string(skill.m_level);
                TextOutWithOutline(x + 4 + (24 - GetTextWidth(level.c_str(), 0, 0, 11, 0)) / 2, y + 30,
                                   level.c_str(), 0, levelColour, kSkillWndWhite, 0, 11, 0);
            }
        }
        const char* name = CutTextToWidth(GetSkillName(skill.m_skillId), 48, 0, 11, 0);
        // The name is centred in 48 pixels from x - 8 to x + 40, whose middle, x + 16, is also the
        // middle of the icon.
        TextOut(x - 8 + (48 - GetTextWidth(name, 0, 0, 11, 0)) / 2, y - 10, name, 0, 0, 11, text);
    }
}

// Action 23 of the player's body and head, a step every 300 ms, back to the start after three.
void UINewSkillListWnd::DrawCharacter() {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const CResourceNames& names = g_clientContext.ResourceNames();
    const int job = status.GetJob(), sex = g_clientContext.PlayerName().GetSex();
    int head = status.m_head;
    // Row 0 is the body and row 1 the head, each as sprite, action and palette. The body must come
    // first because the head is placed from the body's motion.
    const std::string paths[2][3] = {
        {names.GetBodySprPath(job, sex), names.GetBodyActPath(job, sex),
         status.m_bodyPalette ? names.GetBodyPalettePath(job, sex, status.m_bodyPalette) : std::string()},
        {names.GetHeadSprPath(head, sex), names.GetHeadActPath(head, sex),
         status.m_headPalette ? names.GetHeadPalettePath(head, sex, status.m_headPalette, job)
                              : std::string()}};
    const uint32_t now = g_uiInput.Now();
    const CMotion* bodyMotion = nullptr;
    for (int layer = 0; layer < 2; ++layer) {
        const auto* sprite = SkillWndFindRes<CSprRes>(paths[layer][0]);
        const auto* action = SkillWndFindRes<CActRes>(paths[layer][1]);
        // A layer that lacks a resource is left out while the other is still drawn. The motion
        // count is also the divisor below, so 0 must not get past here.
        if (!sprite || !action || action->GetMotionCount(kSkillWndFigureAction) <= 0) continue;
        const int motions = action->GetMotionCount(kSkillWndFigureAction);
        // A step lasts 300 ms times the motion count. With 4 motions that is 1200 ms, so 2500 ms
        // after the start gives 8 / 4 = step 2.
        int step = int((now - m_animationStart) / kSkillWndFigureStepMs) / motions;
        if (step >= kSkillWndFigureSteps) {
            step = 0;
            // The start time is shared by both layers, so a restart made by the body puts the head
            // at step 0 in the same draw.
            m_animationStart = now;
        }
        const uint32_t due = m_animationStart + uint32_t((step + 1) * motions * kSkillWndFigureStepMs);
        // Keeps the earlier of the two layers' times, so OnProcess wakes for whichever changes
        // first. With 4 motions, step 1 ends 2400 ms after the start.
        if (m_figureStepDue == 0 || int32_t(due - m_figureStepDue) < 0) m_figureStepDue = due;
        const CMotion& motion = action->GetMotion(kSkillWndFigureAction, step);
        int dx = 0, dy = 0;
        if (layer == 0) {
            bodyMotion = &motion;
        } else if (bodyMotion && !bodyMotion->m_attachInfo.empty() && !motion.m_attachInfo.empty()) {
            // Shifts the head so that its first attach point falls on the body's: body (2, -30)
            // and head (1, -5) give a shift of 1, -25. Without points on both, the head is drawn
            // at the body's origin.
            dx = bodyMotion->m_attachInfo[0].x - motion.m_attachInfo[0].x;
            dy = bodyMotion->m_attachInfo[0].y - motion.m_attachInfo[0].y;
        }
        const auto* palette = SkillWndFindRes<CPaletteRes>(paths[layer][2]);
        // Only the motion's first clip is drawn, and the sprite's own palette serves when no
        // separate one was found.
        DrawSpriteClipOnSurface(48 + dx, m_h - 25 + dy, sprite, motion.GetClip(0),
                                palette ? palette->m_pal : sprite->m_pal);
    }
}

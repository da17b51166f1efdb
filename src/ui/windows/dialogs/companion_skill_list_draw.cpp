// The companion skill list's drawing: the blinking title bar, the item-grid frame with one column of
// cells, the caption and skill points, and each visible skill's row.
#include <string>

#include "context/resource_names.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "data/skill_queries.h"
#include "ui/picture_strip.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/dialogs/companion_skill_list_wnd.h"
#include "ui/windows/items/item_grid_parts.h"

namespace {

// Paints the skill list from state that the window's other methods prepare: the filtered skills,
// the scroll position, the selection and the blink flag. OnDraw lays down the title strip, then
// the frame, then one row for each visible skill, so that later parts cover earlier ones. Nothing
// here changes the list; a row reads its use level through the window, which picks the source by
// companion kind.
constexpr int kSlMinimisedHeight = 17, kSlCellLeft = 40, kSlBodyLeft = 72, kSlTextHeight = 12;
constexpr int kSlNvService = 12, kSlButtonBarVariant = 2;
constexpr uint32_t kSlBlack = 0x000000, kSlWhite = 0xFFFFFF, kSlGrey = 0x787878, kSlRed = 0x0000FF;

std::string TitlePicture(const char* part, bool blinking) {
    // A blinking left part, for example, is titlebar_left2.bmp, and the plain one
    // titlebar_left.bmp.
    return std::string("유저인터페이스\\basic_interface\\titlebar_") + part + (blinking ? "2" : "") + ".bmp";
}

// The selection's colour-chip cell: an unlearned skill's, a free skill's, or the usual one.
uint32_t SelectionArgb(const PlayerSkillInfo& skill) {
    // The level is tested first, so an unlearned skill gets its own colour even when its cost is
    // 0.
    if (skill.m_level == 0) return ColorChipArgb(10, 2);
    return skill.m_spCost == 0 ? ColorChipArgb(14, 2) : ColorChipArgb(6, 2);
}

}  // namespace

void UISkillListWnd::OnDraw() {
    const bool blinking = s_shared.blinking;
    DrawPictureStrip(*this, TitlePicture("left", blinking), TitlePicture("mid", blinking),
                     TitlePicture("right", blinking), 0, m_w);
    // At a height of 17 just the title bar shows, so the frame and rows are skipped.
    if (m_h == kSlMinimisedHeight) return;
    DrawFrame();
    for (int row = 0; row < m_rowCount; ++row) {
        const int position = m_scrollPos + row;
        // The list may end before the visible rows do: with 5 skills and scroll position 3, row 2
        // would be position 5, and drawing stops.
        if (size_t(position) >= m_skillList.size()) break;
        DrawRow(m_skillList[size_t(position)], position, kListTop + kRowHeight * row);
    }
}

void UISkillListWnd::DrawFrame() {
    // Rows are counted from the height and not from the skills, so the cells reach the bottom of a
    // short list too.
    const int body = m_h - kItemGridFrameHeight, rows = body / kRowHeight;
    DrawItemGridFrame(*this, true, body, kSlButtonBarVariant);
    for (int row = 0; row < rows; ++row) DrawItemWinMid(kSlCellLeft, kListTop + kRowHeight * row);
    // The width is the whole cells that fit right of x = 40, less one for the icon column.
    FillRect(kSlBodyLeft, kListTop, kRowHeight * ((m_w - kSlCellLeft) / kRowHeight) - kRowHeight,
             kRowHeight * rows, ColorChipArgb(2, 2));
    const char* title =
        GetMsgStr(m_listKind == kMercenary ? msg_texts::kSlMercTitleMsg : msg_texts::kSlHomunTitleMsg);
    // The white copy one pixel lower and to the right goes first, so the black text drawn over it
    // looks raised.
    TextOut(17, 4, title, 0, 0, kSlTextHeight, kSlWhite);
    TextOut(16, 3, title, 0, 0, kSlTextHeight, kSlBlack);
    TextOut(16, m_h - 20, FormatCheckedMsg(GetMsgStr(msg_texts::kSkillPointsMsg), {SkillPoints()}).c_str(), 0,
            0, kSlTextHeight, kSlBlack);
}

void UISkillListWnd::DrawRow(const PlayerSkillInfo& skill, int position, int y) {
    // Compares list positions, not rows, so the highlight scrolls along with its skill. It is
    // filled before the icon and texts, which must lie on top.
    if (position == m_selectedIndex) FillRect(104, y + 2, 164, 28, SelectionArgb(skill));
    if (const CBitmapRes* icon =
            LoadUIBitmap(CResourceNames::MakeItemBmpPath(skill.m_skillName.c_str()).c_str()))
        DrawBitmap(44, y + 4, icon, 1);
    const bool levelUse = IsLevelUseSkill(skill.m_skillId);
    const int use = GetUseLevel(skill.m_skillId);
    if (skill.m_level != 0) {
        const bool nv = g_serviceSettings.serviceType == kSlNvService;
        if (levelUse) {
            TextOut(124, y + 17, nv ? "Nv :" : "Lv :", 0, 0, kSlTextHeight, kSlBlack);
            TextOut(149, y + 17, FormatStr("%2d", use).c_str(), 0, 0, kSlTextHeight,
                    use == skill.m_level ? kSlBlack : kSlRed);
            TextOut(168, y + 17, FormatStr("/ %2d", skill.m_level).c_str(), 0, 0, kSlTextHeight, kSlBlack);
        } else {
            TextOut(113, y + 17, FormatStr(nv ? "Nv : %d" : "Lv : %d", skill.m_level).c_str(), 0, 0,
                    kSlTextHeight, kSlBlack);
        }
    }
    // The passive text stands unless the skill has a use kind.
    std::string sp = GetMsgStr(msg_texts::kPassiveText);
    if (skill.m_type != 0) {
        const int atUse = levelUse ? skill.GetLevelUseSpAmount(use) : 0;
        // The cost of the chosen level counts when it is known and learned. At level 5 with use
        // level 3 costing 12, the row shows 12; a cost of 0 or a use level above 5 falls back to
        // the skill's own cost.
        sp = FormatStr("Sp : %d", atUse != 0 && skill.m_level >= use ? atUse : int(skill.m_spCost));
    }
    TextOut(212, y + 17, sp.c_str(), 0, 0, kSlTextHeight, kSlBlack);
    TextOut(112, y + 5, GetSkillName(skill.m_skillId), 0, 0, kSlTextHeight,
            skill.m_level == 0 ? kSlGrey : kSlBlack);
}

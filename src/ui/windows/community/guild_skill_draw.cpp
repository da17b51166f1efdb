// The guild skill page's drawing: each visible skill with its selection chip, icon, level, SP cost
// or passive mark and name, and the guild's skill points.
#include <string>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/skill_lists.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "data/skill_queries.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/community/guild_skill_wnd.h"

namespace {

// Paints the visible skills from the page's filtered list, then the guild's skill points, read
// from the client context at each draw. The level steers a row's look: at level 0 the name is grey
// and the level and cost are left out.
constexpr int kSkillPageNvService = 12, kSkillPageTextHeight = 12;
constexpr uint32_t kSkillPageBlack = 0x000000, kSkillPageGrey = 0x787878;

}  // namespace

void UIGuildSkillWnd::OnDraw() {
    UIGuildWnd::OnDraw();
    const int skip = m_top * m_perRow, shown = m_visibleRows * m_perRow;
    for (int index = skip; index < int(m_skills.size()) && index - skip < shown; ++index) {
        const int n = index - skip;
        // The page is created with one skill per row, so n % 1 is 0 and x0 is 72; the third
        // visible skill (n = 2) sits two row heights below the first.
        DrawSkill(m_skills[size_t(index)], index, 72 + 32 * (n % m_perRow),
                  kFirstRowTop + kRowHeight * (n / m_perRow));
    }
    TextOut(m_w - 100, m_h - 20,
            FormatStr("SkillPoint : %d", g_clientContext.SkillLists().m_guildSkillPoints).c_str(), 0, 0,
            kSkillPageTextHeight, kSkillPageBlack);
}

void UIGuildSkillWnd::DrawSkill(const PlayerSkillInfo& skill, int index, int x0, int y0) {
    if (index == m_selected) {
        // Level 0 is tested first, so an unlearned skill gets its own chip colour even when its
        // cost is 0 too.
        const uint32_t chip = skill.m_level == 0    ? ColorChipArgb(10, 2)
                              : skill.m_spCost == 0 ? ColorChipArgb(14, 2)
                                                    : ColorChipArgb(6, 2);
        FillRect(x0 + 32, y0 + 2, 164, 28, chip);
    }
    // A skill without a loadable icon still gets its texts.
    if (const CBitmapRes* icon =
            LoadUIBitmap(CResourceNames::MakeItemBmpPath(skill.m_skillName.c_str()).c_str()))
        DrawBitmap(x0 - 28, y0 + 4, icon, 1);
    if (skill.m_level != 0) {
        const bool nv = g_serviceSettings.serviceType == kSkillPageNvService;
        TextOut(x0 + 41, y0 + 17, FormatStr(nv ? "Nv : %d" : "Lv : %d", skill.m_level).c_str(), 0, 0,
                kSkillPageTextHeight, kSkillPageBlack);
        // The passive mark depends on the type and not on the cost, whereas the chip above goes by
        // the cost.
        const std::string cost = skill.m_type == 0 ? std::string(GetMsgStr(msg_texts::kPassiveText))
                                                   : FormatStr("Sp : %d", int(skill.m_spCost));
        TextOut(x0 + 140, y0 + 17, cost.c_str(), 0, 0, kSkillPageTextHeight, kSkillPageBlack);
    }
    TextOut(x0 + 40, y0 + 5, GetSkillName(skill.m_skillId), 0, 0, kSkillPageTextHeight,
            skill.m_level != 0 ? kSkillPageBlack : kSkillPageGrey);
}

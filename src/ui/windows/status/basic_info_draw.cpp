// The basic information window's two faces: the compact strip and the full panel.
#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/status/basic_info_wnd.h"

namespace {

// Draws the player's job, levels, experience, points, money and weight, reading them from the
// client context on each paint. OnDraw picks the face by the window's height. The compact face
// settles an x for its first text line and hands it to DrawPointsLine, so both lines start
// together. The full face paints over a background picture and places its lower rows from
// kLowerOffset. The service type changes fonts and wording.
constexpr uint32_t kBasicBlack = 0x000000, kBasicRed = 255, kBasicWhite = 0xFFFFFF;

std::string BasicPicture(const char* name) { return std::string("유저인터페이스\\basic_interface\\") + name; }

std::string PlayerJobName(int job) { return g_clientContext.JobNameTables().GetJobDisplayName(job); }

}  // namespace

uint32_t UIBasicInfoWnd::PointsColour(int64_t value, int64_t maximum) {
    // 24 of 100 gives 24 and red, 25 of 100 gives 25 and black. The division needs a maximum other
    // than 0, which DrawPointsLine checks before it calls.
    return static_cast<float>(value) * 100.0f / static_cast<float>(maximum) < 25.0f ? kBasicRed : kBasicBlack;
}

void UIBasicInfoWnd::OnDraw() {
    if (m_h == kCompactHeight)
        DrawCompactFace();
    else
        DrawFullFace();
}

void UIBasicInfoWnd::DrawCompactFace() {
    const uint32_t edge = ColorChipArgb(14, 6), body = ColorChipArgb(2, 2);
    DrawRoundFrame(0, 17, m_w, m_h - 17, edge);
    FillRect(0, 17, m_w, 5, edge);
    // The order of the fills matters: the body covers the edge colour except for one column at
    // each side and the lowest rows. At height 55 it fills rows 17 to 52, the next fill adds row
    // 53 two pixels in from each side, and row 54 stays edge.
    FillRect(1, 17, m_w - 2, m_h - 19, body);
    FillRect(2, m_h - 2, m_w - 4, 1, body);
    // Drawn on the spot where OnLBtnDown tests for the click, so the two must move together.
    DrawBitmap(m_w - 12, m_h - 17,
               LoadUIBitmap(BasicPicture(m_buttonsShown ? "viewoff.bmp" : "viewon.bmp").c_str()), 1);
    DrawTitleBar(0, nullptr, 0);

    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const int job = g_clientContext.JobRules().GetEffectiveJob();
    const std::string jobName = PlayerJobName(job);
    const float percent = PlayerExperiencePercent();
    const int service = g_serviceSettings.serviceType;
    const bool smallFont = service == 0 && job >= 4046 && job <= 4049;
    const int face = smallFont ? 0 : 1, height = smallFont ? 11 : 14;
    char line[256];
    int x = 9;
    if (service == 12) {
        // This form cuts the percentage to a whole number, so 37.9 prints as 37.
        std::snprintf(line, sizeof line, "Nv. %2d / %s / Nv. %2d / Exp. %d %%", status.m_baseLevel,
                      jobName.c_str(), static_cast<int>(status.m_jobLevel), static_cast<int>(percent));
    } else {
        std::snprintf(line, sizeof line, "Lv.%2d / %s / Lv.%2d / Exp. %.1f %%", status.m_baseLevel,
                      jobName.c_str(), static_cast<int>(status.m_jobLevel), static_cast<double>(percent));
        // Too wide for the space right of x 9: the shorter wording is centred instead, or starts
        // at 3 when even that is wider than the window. At width 220 the limit is 211, and a short
        // line of 180 starts at 20.
        if (GetTextWidth(line, 0, face, height, 0) > m_w - 9) {
            std::snprintf(line, sizeof line, "Lv%2d / %s / Lv%2d / Exp%.1f%%", status.m_baseLevel,
                          jobName.c_str(), static_cast<int>(status.m_jobLevel), static_cast<double>(percent));
            const int width = GetTextWidth(line, 0, face, height, 0);
            x = width > m_w ? 3 : (m_w - width) / 2;
        }
    }
    TextOut(x, 20, line, 0, face, height, kBasicBlack);
    DrawPointsLine(x, x == 9);
}

void UIBasicInfoWnd::DrawPointsLine(int x, bool longForm) {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    char text[96];
    // A maximum of 0 leaves out the HP text and its separator, and SP then starts at the original
    // x.
    if (status.GetMaxHp() != 0) {
        std::snprintf(text, sizeof text, longForm ? "HP. %d / %d" : "HP %d / %d",
                      static_cast<int>(status.GetHp()), static_cast<int>(status.GetMaxHp()));
        TextOut(x, 36, text, 0, 1, 14, PointsColour(status.GetHp(), status.GetMaxHp()));
        x += GetTextWidth(text, 0, 1, 14, 0);
        TextOut(x, 36, " | ", 0, 1, 14, kBasicBlack);
        x += GetTextWidth(" | ", 0, 1, 14, 0);
    }
    if (status.GetMaxSp() == 0) return;
    std::snprintf(text, sizeof text, longForm ? "SP. %d / %d" : "SP %d / %d", status.GetSp(),
                  status.GetMaxSp());
    TextOut(x, 36, text, 0, 1, 14, PointsColour(status.GetSp(), status.GetMaxSp()));
}

void UIBasicInfoWnd::DrawFullFace() {
    DrawBitmap(0, 0, LoadUIBitmap(BasicPicture("basewin_bg2.bmp").c_str()), 0);
    DrawTitleBar(0, nullptr, 0);
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const int service = g_serviceSettings.serviceType;
    const bool plainJobFont = service == 0 || service == 14;
    TextOut(9, 36, PlayerJobName(g_clientContext.JobRules().GetEffectiveJob()).c_str(), 0,
            plainJobFont ? 0 : 1, plainJobFont ? 12 : 14, kBasicBlack);
    const char* caption = service == 1 ? "Basic Info" : GetMsgStr(msg_texts::kBasicCaptionMsg);
    // The white copy goes first, one pixel right and down, so the black one lies on top of it.
    TextOut(18, 3, caption, 0, 0, 12, kBasicWhite);
    TextOut(17, 2, caption, 0, 0, 12, kBasicBlack);

    char text[96];
    TextOut(17, 51, "HP", 0, 1, 14, kBasicBlack);
    TextOut(17, 65, "SP", 0, 1, 14, kBasicBlack);
    const int64_t points[2][2] = {{status.GetHp(), status.GetMaxHp()}, {status.GetSp(), status.GetMaxSp()}};
    for (int row = 0; row < 2; ++row) {
        // Guards the division below; the row then keeps its label without a percentage.
        if (points[row][1] == 0) continue;
        std::snprintf(text, sizeof text, "%lld%%",
                      static_cast<long long>(points[row][0] * 100 / points[row][1]));
        TextOut(173, 51 + 14 * row, text, 0, 1, 14, kBasicBlack);
    }
    const bool brazil = service == 12;
    std::snprintf(text, sizeof text, brazil ? "Base. %d" : "Base Lv. %d", status.m_baseLevel);
    TextOut(17, kLowerOffset + 71, text, 0, 1, 14, kBasicBlack);
    std::snprintf(text, sizeof text, brazil ? "Classe. %d" : "Job Lv. %d",
                  static_cast<int>(status.m_jobLevel));
    TextOut(17, kLowerOffset + 83, text, 0, 1, 14, kBasicBlack);

    char money[40];
    std::snprintf(text, sizeof text, "Zobe : %s", FormatThousands(status.m_money, money));
    const int moneyY = kLowerOffset + 103;
    TextOutRight(m_w - 5, moneyY, text, 0, 1, 14, kBasicBlack);
    // Measured before text is reused, because the weight ends 10 pixels left of the money, however
    // long that is.
    const int moneyWidth = GetTextWidth(text, 0, 1, 14, 0);
    // Only the divisor is raised to 1; the text still prints the real maximum. The weight turns
    // red from half: 1000 of 2000 gives 50 and red, 999 gives 49 and black.
    const int64_t weight = status.m_weight, maxWeight = status.m_maxWeight < 1 ? 1 : status.m_maxWeight;
    std::snprintf(text, sizeof text, brazil ? "Peso : %3d / %3d" : "Weight : %3d / %3d",
                  static_cast<int>(status.m_weight), static_cast<int>(status.m_maxWeight));
    TextOutRight(m_w - 5 - moneyWidth - 10, moneyY, text, 0, 1, 14,
                 weight * 100 / maxWeight >= 50 ? kBasicRed : kBasicBlack);
}

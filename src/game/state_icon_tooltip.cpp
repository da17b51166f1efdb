// The tooltip of the state icons at the right edge of the screen: which icon the cursor is on, its
// description lines from the script and its remaining time.
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "game/game_mode.h"
#include "game/mode_name_balloons.h"
#include "game/overlays_and_minimap_marks.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace state_icon_tooltip {

constexpr int kColumnStep = 45, kRowStep = 35, kIconSide = 31, kAreaTop = 168, kRightMargin = 18;
constexpr int kFirstColumnReach = 15, kTooltipRowTop = 171, kTooltipGap = 30;
constexpr int kArrowIcon = 695, kNoIcon = -1;
constexpr int kFontHeight = 11;
constexpr uint32_t kTooltipBackdrop = 0xC0C0C0;
// Descriptions are read up to this many lines, should the script never answer an empty one.
constexpr int kMaxLines = 64;
const std::string kBlank = " ";

CLuaHost* Scripts() { return g_clientContext.LuaDataFiles().GetLuaHost(); }

// The format's first "%s" takes the text; the script's format is never handed to printf.
std::string FillIn(std::string format, const std::string& text) {
    if (const size_t at = format.find("%s"); at != std::string::npos) format.replace(at, 2, text);
    return format;
}

const std::string& FirstLine(const UITransBalloonText& tooltip) {
    static const std::string none;
    return tooltip.m_lines.empty() ? none : tooltip.m_lines.front();
}

// The icon's index under the cursor, or -1 off the icons, on a gap or past the last icon; offArea
// tells the cursor is outside the icon columns altogether.
int IconIndexAt(int x, int y, int count, int rows, int right, bool& offArea) {
    const int columns = (count + rows - 1) / rows;
    offArea = x < right - columns * kColumnStep + kFirstColumnReach || x > right || y < kAreaTop ||
              y > rows * kRowStep + kAreaTop;
    if (offArea) return -1;
    const int a = right - x, b = y - kAreaTop;
    if (a % kColumnStep >= kIconSide || b % kRowStep >= kIconSide) return -1;
    const int index = b / kRowStep + (a / kColumnStep) * rows;
    return index < count ? index : -1;
}

// The tooltip made or blanked, then filled with the icon's lines.
void FillStateIconTooltip(CGameMode& mode, int icon, int timeLine, const std::string& timeText) {
    if (!mode.Balloons().m_stateIconTooltip) {
        mode.Balloons().m_stateIconTooltip = new UITransBalloonText();
        mode.Balloons().m_stateIconTooltip->Create(50, 50);
        g_windowMgr.AddWindow(mode.Balloons().m_stateIconTooltip);
        mode.Balloons().m_stateIconTooltip->SetFontHeight(kFontHeight);
        mode.Balloons().m_stateIconTooltip->SetBackdropColor(kTooltipBackdrop);
    } else {
        mode.Balloons().m_stateIconTooltip->SetText(kBlank, 0);
    }
    UITransBalloonText& tooltip = *mode.Balloons().m_stateIconTooltip;
    if (icon == kArrowIcon) {
        std::string text;
        uint32_t colour = 0;
        if (GetStateIcon695Text(icon, text, colour)) tooltip.SetColoredText(text, colour);
        return;
    }
    for (int line = 1; line <= kMaxLines; ++line) {
        const char* text = nullptr;
        int c1 = 0, c2 = 0, c3 = 0;
        if (!CallLuaFunction(Scripts(), "GetStateIconDescript", "dd>sddd", icon, line, &text, &c1, &c2,
                             &c3) ||
            !text || !*text)
            return;
        const std::string shown = line == timeLine ? FillIn(text, timeText) : std::string(text);
        const uint32_t colour = uint32_t(c1) | uint32_t(c2) << 8 | uint32_t(c3) << 16;
        if (line == 1 || FirstLine(tooltip) == kBlank)
            tooltip.SetColoredText(shown, colour);
        else
            tooltip.AddColoredText(shown, colour);
    }
}

}  // namespace state_icon_tooltip

void GetStateIconTooltip(CGameMode& mode, int x, int y) {
    using namespace state_icon_tooltip;
    if (mode.Balloons().m_stateIconTooltip) mode.Balloons().m_stateIconTooltip->SetShow(0);
    const std::vector<ActiveStatus>& icons = g_clientContext.PlayerStatus().m_activeStatuses;
    const int count = int(icons.size());
    const int rows = (g_windowMgr.GetScreenHeight() - 169) / kRowStep;
    // A screen too low for one row has no icon area.
    if (count == 0 || rows <= 0) return;
    const int right = g_windowMgr.GetScreenWidth() - kRightMargin;
    bool offArea = false;
    const int index = IconIndexAt(x, y, count, rows, right, offArea);
    if (offArea) mode.Balloons().m_tooltipIconId = kNoIcon;
    if (index < 0) return;
    const int icon = icons[size_t(index)].id;
    if (icon == kNoIcon) {
        mode.Balloons().m_tooltipIconId = kNoIcon;
        if (mode.Balloons().m_stateIconTooltip) mode.Balloons().m_stateIconTooltip->SetText(kBlank, 0);
        return;
    }
    int limited = 0, timeLine = -1, found = -1;
    CallLuaFunction(Scripts(), "GetTimeLimitInfo", "d>dd", icon, &limited, &timeLine);
    const std::string timeText = limited ? FormatStateIconTime(mode, icon, found) : std::string();
    if (icon == mode.Balloons().m_tooltipIconId && mode.Balloons().m_stateIconTooltip && icon != kArrowIcon) {
        if (!FirstLine(*mode.Balloons().m_stateIconTooltip).empty())
            mode.Balloons().m_stateIconTooltip->SetShow(1);
    } else {
        FillStateIconTooltip(mode, icon, timeLine, timeText);
        UITransBalloonText& tooltip = *mode.Balloons().m_stateIconTooltip;
        if (FirstLine(tooltip) != kBlank) {
            const int top = (index % rows) * kRowStep + kTooltipRowTop;
            const int bottomOver = top + tooltip.m_h - g_windowMgr.GetScreenHeight();
            tooltip.Move(right - (index / rows) * kColumnStep - tooltip.m_w - kTooltipGap,
                         bottomOver > 0 ? top - bottomOver : top);
            tooltip.SetShow(1);
            mode.Balloons().m_tooltipIconId = icon;
        }
    }
    if (!limited || timeText.empty() || timeLine == -1 || !mode.Balloons().m_stateIconTooltip) return;
    const char* format = nullptr;
    if (CallLuaFunction(Scripts(), "GetStateIconDescript", "dd>s", icon, timeLine, &format) && format)
        mode.Balloons().m_stateIconTooltip->SetLineText(FillIn(format, timeText), timeLine - 1);
}

// The notice balloon near the top of the screen and the hourly play-time warning written into it.
#include <cstdio>

#include "context/client_context.h"
#include "context/login_values.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_name_balloons.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {

// Warns of each full hour since login in a balloon that other notices can use too. Filling,
// expiring and warning all work on the mode's broadcast balloon and its time, so a new notice
// takes the place of the last.
constexpr uint32_t kHourMs = 3600000;
constexpr int kWrapBytes = 72, kNoticeY = 51;
constexpr uint32_t kPlayTimeColour = 0x62B0FF;

}  // namespace

UITransBalloonText* FillNoticeBalloon(HandlerContext& ctx) {
    ModeNameBalloons& balloons = ctx.mode.Balloons();
    return FillTopBalloon(ctx, balloons.m_broadcastBalloon, balloons.m_broadcastBalloonTime);
}

void ExpireNoticeBalloon(HandlerContext& ctx) {
    ModeNameBalloons& balloons = ctx.mode.Balloons();
    ExpireTopBalloon(ctx, balloons.m_broadcastBalloon, balloons.m_broadcastBalloonTime);
}

void WarnPlayTime(HandlerContext& ctx) {
    CGameMode& mode = ctx.mode;
    const uint32_t hours = (mode.m_clock() - ctx.client.LoginValues().m_loginTime) / kHourMs;
    // Silent during the first hour, and once per hour after that however often it is called.
    if (hours == 0 || hours == mode.s_lastWarnedHours) return;
    UITransBalloonText* balloon = FillNoticeBalloon(ctx);
    char text[100] = {};
    std::snprintf(text, sizeof text, "%d 시간이 경과했습니다.", static_cast<int>(hours));
    balloon->SetText(text, kWrapBytes);
    balloon->AddLine("과도한 게임이용은 정상적인 일상생활에 지장을 줄 수 있습니다.");
    // Centres the balloon: on a 1024 screen a width of 200 gives 192 - 100 + 320 = 412. The width
    // is read after both lines are in.
    balloon->Move((ctx.windows.GetScreenWidth() - 640) / 2 - balloon->GetWidth() / 2 + 320, kNoticeY);
    balloon->m_fontColor = kPlayTimeColour;
    balloon->m_fontColor2 = 0;
    mode.s_lastWarnedHours = hours;
}

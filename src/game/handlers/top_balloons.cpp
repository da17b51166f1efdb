// The two balloons at the top of the screen that broadcasts, whispers of operators and mission
// notices fill: the announcement over the lower notice, each placed by the same centring rule.
#include <string>
#include <vector>

#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_name_balloons.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/text_wrap.h"
#include "ui/window_mgr.h"

namespace {

// Fills, places and expires the two stacked balloons. A fill makes the balloon on demand and
// stamps the clock, then the text goes in, and the move comes last because the centring reads the
// balloon's width. Pointers and fill times live in the mode's ModeNameBalloons, where a null
// pointer means that no balloon is up.
constexpr uint32_t kTopBalloonLifeMs = 20000;
constexpr int kTopBalloonWrap = 72, kTopBalloonY = 51, kTopBalloonGap = 17;

// Centred on a 640-wide screen's middle, shifted with wider screens as the other top texts are.
int TopBalloonX(const HandlerContext& ctx, const UITransBalloonText& balloon) {
    // On a 640-wide screen a balloon 200 wide goes to 0 - 100 + 320 = 220 and so spans 220 to 420.
    return (ctx.windows.GetScreenWidth() - 640) / 2 - balloon.m_w / 2 + 320;
}

void SetWrappedColoredText(UITransBalloonText& balloon, const std::string& text, uint32_t colour) {
    std::vector<std::string> lines;
    WrapText(text.c_str(), lines, kTopBalloonWrap);
    // Should the wrap give no lines, one empty line keeps lines[0] valid.
    if (lines.empty()) lines.emplace_back();
    balloon.SetColoredText(lines[0], colour);
    for (size_t i = 1; i < lines.size(); ++i) balloon.AddColoredText(lines[i], colour);
}

}  // namespace

void ShowAnnouncement(HandlerContext& ctx, const std::string& text, uint32_t colour) {
    UITransBalloonText* balloon = FillNoticeBalloon(ctx);
    SetWrappedColoredText(*balloon, text, colour);
    balloon->Move(TopBalloonX(ctx, *balloon), kTopBalloonY);
    // The announcement may have just appeared or changed its height, so the lower notice is placed
    // again to follow its bottom edge.
    if (ctx.mode.Balloons().m_questProgressBalloon) PlaceProgressBalloon(ctx);
}

void ShowNotice(HandlerContext& ctx, const std::string& text, uint32_t colour) {
    SetWrappedColoredText(*FillProgressBalloon(ctx), text, colour);
    PlaceProgressBalloon(ctx);
}

// Both references lead to the caller's own storage: a new balloon is written back there, and
// filling an existing one only prolongs its life.
UITransBalloonText* FillTopBalloon(HandlerContext& ctx, UITransBalloonText*& balloon, uint32_t& fillTime) {
    fillTime = ctx.mode.m_clock();
    if (!balloon) {
        balloon = new UITransBalloonText();
        balloon->Create(8, 8);
        ctx.windows.AddWindowFront(balloon);
    }
    return balloon;
}

void ExpireTopBalloon(HandlerContext& ctx, UITransBalloonText*& balloon, uint32_t fillTime) {
    // At exactly 20000 ms the balloon still stays; it goes from 20001 on.
    if (!balloon || ctx.mode.m_clock() - fillTime <= kTopBalloonLifeMs) return;
    ctx.windows.RemoveWindow(balloon);
    // The cleared pointer makes the next fill create a new balloon.
    balloon = nullptr;
}

UITransBalloonText* FillProgressBalloon(HandlerContext& ctx) {
    ModeNameBalloons& balloons = ctx.mode.Balloons();
    return FillTopBalloon(ctx, balloons.m_questProgressBalloon, balloons.m_questBalloonTime);
}

void PlaceProgressBalloon(HandlerContext& ctx) {
    const ModeNameBalloons& balloons = ctx.mode.Balloons();
    if (!balloons.m_questProgressBalloon) return;
    const UITransBalloonText* above = balloons.m_broadcastBalloon;
    // An announcement at 51 with a height of 40 puts the notice at 51 + 40 + 17 = 108.
    const int y = above ? above->m_y + above->m_h + kTopBalloonGap : kTopBalloonY;
    balloons.m_questProgressBalloon->Move(TopBalloonX(ctx, *balloons.m_questProgressBalloon), y);
}

void ExpireProgressBalloon(HandlerContext& ctx) {
    ModeNameBalloons& balloons = ctx.mode.Balloons();
    ExpireTopBalloon(ctx, balloons.m_questProgressBalloon, balloons.m_questBalloonTime);
}

// The two balloons at the top of the screen (top_balloons.cpp), the notice balloon and the hourly
// play-time warning written into it (play_time_notice.cpp).
#pragma once
#include <cstdint>
#include <string>

struct HandlerContext;
class UITransBalloonText;

// The announcement balloon filled with the lines in one colour, wrapped at 72 bytes, and placed.
void ShowAnnouncement(HandlerContext& ctx, const std::string& text, uint32_t colour);
// The lower notice balloon likewise, under the announcement when there is one.
void ShowNotice(HandlerContext& ctx, const std::string& text, uint32_t colour);
// A top balloon, made and put in front when there is none; its fill time becomes now. It goes
// 20000 ms after its last fill.
UITransBalloonText* FillTopBalloon(HandlerContext& ctx, UITransBalloonText*& balloon, uint32_t& fillTime);
void ExpireTopBalloon(HandlerContext& ctx, UITransBalloonText*& balloon, uint32_t fillTime);
UITransBalloonText* FillProgressBalloon(HandlerContext& ctx);
// Under the announcement balloon when there is one, else where the announcement would be.
void PlaceProgressBalloon(HandlerContext& ctx);
void ExpireProgressBalloon(HandlerContext& ctx);
// The notice balloon, made and put in front when there is none; its fill time becomes now.
UITransBalloonText* FillNoticeBalloon(HandlerContext& ctx);
// The notice balloon goes 20000 ms after its last fill.
void ExpireNoticeBalloon(HandlerContext& ctx);
// The hourly play-time notice.
void WarnPlayTime(HandlerContext& ctx);

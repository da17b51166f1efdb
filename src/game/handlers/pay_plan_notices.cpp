// The account's pay plan and remaining time as chat lines, and the premium service's bonuses in the
// notice balloon.
#include <string>

#include "core/date_time.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/top_balloons.h"
#include "net/packet_fields.h"
#include "platform/wall_clock.h"

namespace hc = handler_chat;

namespace {

// Turns three packets into text: the account's pay plan, the time left, and the premium service's
// bonuses. The handlers read signed 32-bit fields at fixed offsets, and the service type decides
// the wording. PlanText first branches by service and plan code; MixedPlan and CafePlan then
// choose a format by whether the end time lies ahead and whether seconds are left. An empty string
// from these helpers means there is no wording for that combination. Nothing is remembered between
// packets.
constexpr uint32_t kPlanColour = 0xFFFFFF, kBonusColour = 0x62B0FF;
constexpr int32_t kCafeFirst = 0x8000, kCafeLast = 0x80FF;

struct Remaining {
    int32_t hours, minutes, seconds;
    // Hours are not wrapped at 24, so long balances stay in hours: 7384 gives 2, 3 and 4, and
    // 90000 gives 25, 0 and 0.
    explicit Remaining(int32_t s) : hours(s / 3600), minutes(s / 60 % 60), seconds(s % 60) {}
};

std::string EndDate(const char* format, CDateTime end) {
    return FormatCheckedMsg(format, {end.GetYear(), end.GetMonth(), end.GetDay()});
}

std::string DateAndRemaining(const char* format, CDateTime end, int32_t seconds) {
    const Remaining r(seconds);
    return FormatCheckedMsg(format,
                            {end.GetYear(), end.GetMonth(), end.GetDay(), r.hours, r.minutes, r.seconds});
}

std::string RemainingOnly(const char* format, int32_t seconds) {
    const Remaining r(seconds);
    return FormatCheckedMsg(format, {r.hours, r.minutes, r.seconds});
}

// The end date and the seconds are two separate allowances. Both left means the mixed plan, the
// date alone the flat-rate plan, the seconds alone the metered plan, and neither the free plan.
// Negative seconds match no case and give an empty text.
std::string MixedPlan(CDateTime end, int32_t seconds, bool beforeEnd) {
    if (beforeEnd) {
        if (seconds > 0)
            return DateAndRemaining(
                "귀하는 혼합요금제 사용자 입니다. (종료일시 : %04d/%02d/%02d , 남은시간 : %d 시간 %d 분 %d "
                "초)",
                end, seconds);
        if (seconds == 0)
            return FormatCheckedMsg(
                "귀하는 정액요금제 사용자 입니다. (종료일시 : %04d 년 %02d 월 %02d 일 %02d 시 %02d 분 %02d "
                "초)",
                {end.GetYear(), end.GetMonth(), end.GetDay(), end.GetHour(), end.GetMinute(),
                 end.GetSecond()});
        return {};
    }
    if (seconds > 0)
        return RemainingOnly("귀하는 정량요금제 사용자 입니다. (남은시간 : %d 시간 %d 분 %d 초)", seconds);
    if (seconds == 0) return "귀하는 무료요금제 사용자 입니다.";
    return {};
}

// The low byte of the code is a set of flags, and the texts are joined in a fixed order. Code
// 0x8023, for instance, has 0x20, 0x02 and 0x01 set and gives the silver prefix, the premium plan
// and " + Exp UP".
std::string CafePlan(int32_t code, CDateTime end, int32_t seconds, bool beforeEnd) {
    std::string text;
    if (code & 0x20) text += "(PC방-실버) ";
    if (code & 0x40) text += "(PC방-골드) ";
    if (code & 0x80) text += "(PC방-스페셜) ";
    // Bit 0x01 stands for the plan itself. Without it only the grade prefixes come back, and the
    // extras, date and time are not looked at.
    if (!(code & 0x01)) return text;
    text += "프리미엄 정액 요금제";
    // The package replaces the three single extras, so their bits are ignored when 0x10 is set.
    if (code & 0x10) {
        text += " + Advanced Package";
    } else {
        if (code & 0x02) text += " + Exp UP";
        if (code & 0x04) text += " + Item UP";
        if (code & 0x08) text += " + Death Down";
    }
    // With the end time passed and no seconds left, or with negative seconds, nothing is added and
    // the plan stands without a bracket.
    if (beforeEnd && seconds > 0)
        text +=
            DateAndRemaining(" (종료일시 : %04d/%02d/%02d , 남은시간 : %d 시간 %d 분 %d 초)", end, seconds);
    else if (beforeEnd && seconds == 0)
        text += EndDate(" (종료일시 : %04d/%02d/%02d )", end);
    else if (!beforeEnd && seconds > 0)
        text += RemainingOnly(" (남은시간 : %d 시간 %d 분 %d 초)", seconds);
    return text;
}

std::string PlanText(int32_t code, int32_t endTime, int32_t seconds) {
    // Service 3 has its own meaning for codes 1 and 2, so it must return before the general codes
    // are tried.
    if (g_serviceSettings.serviceType == 3) {
        // Here endTime is a length in seconds and not a point in time. A day that has begun counts
        // as a whole one: 86399 gives 1 and 86400 gives 2.
        if (code == 1) return FormatCheckedMsg(GetMsgStr(msg_texts::kMonthlyPlanMsg), {endTime / 86400 + 1});
        if (code == 2) {
            const Remaining r(seconds);
            return FormatCheckedMsg(GetMsgStr(msg_texts::kTimedPlanMsg), {r.hours, r.minutes, r.seconds});
        }
        return {};
    }
    const CDateTime end(endTime);
    // An end time equal to the present second already counts as passed.
    const bool beforeEnd = platform::WallClockSeconds() < endTime;
    if (code == 100) return MixedPlan(end, seconds, beforeEnd);
    if (code == 1000) return "PC방의 요금제 정보는 요청할 수 없습니다.";
    if (code == 10000) return "귀하는 빈델 2시간 무료요금제 사용자 입니다.";
    if (code >= kCafeFirst && code <= kCafeLast) return CafePlan(code, end, seconds, beforeEnd);
    // Outside service 3 an unknown code is answered with a failure text, not with an empty one.
    return "과금정보 요청에 실패 했습니다.";
}

// Null tells OnRemainingTime that the code has no wording, and it then prints nothing.
const char* RemainingTimeFormat(int32_t code) {
    switch (code) {
        case 100: return "개인 정액제 시간이 %d분 %d초 남았습니다.";
        case 200: return "개인 정량제 시간이 %d분 %d초 남았습니다.";
        case 300: return "PC방 정량제 시간이 %d분 %d초 남았습니다.";
        default: return nullptr;
    }
}

}  // namespace

// party booking and shop search (handlers/party_booking_and_shop_search_packets.cpp), memorial
// dungeons (handlers/memorial_dungeon_packets.cpp), bonus rates, navigation and the newer quest
// list (handlers/bonus_rates_navigation_and_quest_packets.cpp)
void OnPremiumStatus(HandlerContext& ctx, Packet p) {
    hc::Line(ctx, PlanText(S32At(p, 2), S32At(p, 6), S32At(p, 10)), kPlanColour);
}

void OnRemainingTime(HandlerContext& ctx, Packet p) {
    const int32_t code = S32At(p, 2), seconds = S32At(p, 6);
    const int service = g_serviceSettings.serviceType;
    // This service ignores the code and shows whole minutes only, so 119 seconds appear as 1.
    if (service == 6) {
        hc::Line(ctx, FormatCheckedMsg("Sisa waktu voucher kamu adalah %d menit.", {seconds / 60}),
                 kPlanColour);
    } else if (const char* format = RemainingTimeFormat(code); service == 0 && format) {
        // There is no hour field in these formats, so the minutes run past 59: 3725 seconds appear
        // as 62 and 5.
        hc::Line(ctx, FormatCheckedMsg(format, {seconds / 60, seconds % 60}), kPlanColour);
    }
}

void OnPremiumBonus(HandlerContext& ctx, Packet p) {
    const int32_t exp = S32At(p, 2);
    const int service = g_serviceSettings.serviceType;
    std::string text =
        FormatCheckedMsg(GetMsgStr(msg_texts::kPremiumServiceMsg), {exp, S32At(p, 6), S32At(p, 10)});
    // For service 15 the values -50 and -100 in the first field select a fixed message in place of
    // the formatted bonuses.
    if (service == 15 && (exp == -50 || exp == -100))
        text = GetMsgStr(exp == -50 ? msg_texts::kMonthlyPlanMsg : msg_texts::kTimedPlanMsg);
    // Service 12 shows this message whatever bonuses were sent.
    if (service == 12) text = GetMsgStr(msg_texts::kTimedPlanMsg);
    if (!text.empty()) ShowAnnouncement(ctx, text, kBonusColour);
    if (service == 0) hc::Line(ctx, text, kBonusColour);
}

PacketRows PayPlanNoticesPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x1c1, OnPremiumStatus},
        {0x1c2, OnRemainingTime},
        {0x27b, OnPremiumBonus},
    };
    return kRows;
}

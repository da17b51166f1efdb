// Calendar time values on the C library's local time, kept within 32-bit seconds.
#include "core/date_time.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/wall_clock.h"

namespace {

// Turns local calendar fields into 32-bit seconds and back. MakeTime stores the seconds, or -1
// when they do not fit. Each field accessor converts the stored value afresh through LocalTime,
// which reads a negative value as 0, so a failed MakeTime shows the epoch's local date and only
// GetValue reveals the -1.
std::tm LocalTime(int32_t value) {
    const std::time_t t = std::max<int32_t>(value, 0);
    std::tm fields{};
    localtime_r(&t, &fields);
    return fields;
}

}  // namespace

void CDateTime::MakeTime(int16_t year, int16_t month, int16_t day, int16_t hour) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    // Left to the C library so that the hour given is the hour read back, in summer time too.
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    // The -1 with which mktime reports failure falls to the first test, as does a date before
    // 1970. The upper limit, 2147483647, is reached on 19 January 2038 UTC.
    const bool fits = t >= 0 && t <= std::numeric_limits<int32_t>::max();
    m_value = fits ? static_cast<int32_t>(t) : -1;
}

int CDateTime::GetYear() const { return LocalTime(m_value).tm_year + 1900; }
int CDateTime::GetMonth() const { return LocalTime(m_value).tm_mon + 1; }
int CDateTime::GetDay() const { return LocalTime(m_value).tm_mday; }
int CDateTime::GetHour() const { return LocalTime(m_value).tm_hour; }
int CDateTime::GetMinute() const { return LocalTime(m_value).tm_min; }
int CDateTime::GetSecond() const { return LocalTime(m_value).tm_sec; }

bool CDateTime::IsPast() const {
    const int32_t now = platform::WallClockSeconds();
    return std::difftime(m_value, now) < 0;
}

DateTimeFields& CDateTime::GetFields(DateTimeFields& record) {
    record = DateTimeFields{};
    // The clamp is stored, so after a failed MakeTime GetValue answers 0 from here on.
    m_value = std::max<int32_t>(m_value, 0);
    const std::tm local = LocalTime(m_value);
    record.year = static_cast<uint16_t>(local.tm_year + 1900);
    record.month = static_cast<uint16_t>(local.tm_mon + 1);
    record.day = static_cast<uint16_t>(local.tm_mday);
    record.hour = static_cast<uint16_t>(local.tm_hour);
    record.minute = static_cast<uint16_t>(local.tm_min);
    record.second = static_cast<uint16_t>(local.tm_sec);
    return record;
}

// Calendar time values in 32-bit seconds with local-time accessors.
#pragma once
#include <cstdint>

// Filled by CDateTime::GetFields.
struct DateTimeFields {
    uint16_t year = 0;   // full year, such as 2020
    uint16_t month = 0;  // 1 to 12
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint32_t reserved = 0;  // always 0
};

class CDateTime {
public:
    CDateTime() = default;
    explicit CDateTime(int32_t value) : m_value(value) {}

    // The local time of that day and hour (minute and second 0); fields out of range are carried
    // over (month 13 is January of the next year); -1 when 32-bit seconds cannot hold the date.
    void MakeTime(int16_t year, int16_t month, int16_t day, int16_t hour);

    // Local-time fields. A negative value has no local time; it reads as the epoch.
    int GetYear() const;
    int GetMonth() const;  // 1 to 12
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    // True when the value lies before now (the platform's wall clock); now itself is not past.
    bool IsPast() const;
    // Fills the record from the local time; a negative value is first replaced by 0 in this object.
    DateTimeFields& GetFields(DateTimeFields& record);

    int32_t GetValue() const { return m_value; }

private:
    int32_t m_value = 0;  // seconds since 1 January 1970 00:00 UTC
};

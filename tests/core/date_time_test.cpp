// Calendar values: local fields, carrying out-of-range fields, the 32-bit range, past and present.
#include "core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Runs the test in a fixed time zone, given as a POSIX rule so no zone database is needed.
class ZoneTest : public ::testing::Test {
protected:
    // Changing TZ is not enough by itself: tzset makes the C library take up the new rule for the
    // local-time calls that follow. SetUp and TearDown keep the change from reaching other tests.
    void InZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // An unset TZ and an empty one are different settings, so a flag records which it was. The
        // text is copied because a later setenv may invalidate the pointer from getenv.
        m_hadZone = old != nullptr;
        if (old) m_oldZone = old;
    }
    void TearDown() override {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_oldZone;
};

// POSIX counts the offset westward, so -9 means nine hours ahead of UTC.
constexpr const char* kKorea = "KST-9";
// One hour ahead of UTC, two in summer, from the last Sunday of March to the last Sunday of
// October at 03:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Goes through the local-time getters and adds no leading zeros, so the expected texts read like
// 2020-6-15 14.
std::string Ymdh(const CDateTime& t) {
    return std::to_string(t.GetYear()) + "-" + std::to_string(t.GetMonth()) + "-" +
           std::to_string(t.GetDay()) + " " + std::to_string(t.GetHour());
}

}  // namespace

TEST_F(ZoneTest, MakeTimeRoundTripsInLocalTime) {
    struct Case {
        const char* zone;
        int32_t value;
    } cases[] = {
        {kKorea, 1592197200},          // 2020-06-15 05:00 UTC
        {kCentralEurope, 1592222400},  // 12:00 UTC: summer time still gives back hour 14
        {"UTC0", 1592229600},
    };
    for (const Case& c : cases) {
        InZone(c.zone);
        CDateTime t;
        // The same local hour gives a different value in each zone: 1592229600 in UTC, 32400
        // seconds less in Korea (9 hours) and 7200 less in central Europe (2 hours in June).
        t.MakeTime(2020, 6, 15, 14);
        EXPECT_EQ(t.GetValue(), c.value) << c.zone;
        EXPECT_EQ(Ymdh(t), "2020-6-15 14") << c.zone;
        EXPECT_EQ(t.GetMinute(), 0);
        EXPECT_EQ(t.GetSecond(), 0);
    }
}

TEST_F(ZoneTest, OutOfRangeFieldsCarryOver) {
    InZone(kKorea);
    struct Case {
        int16_t year, month, day, hour;
        const char* expected;
    } cases[] = {
        {2020, 13, 1, 0, "2021-1-1 0"}, {2020, 2, 30, 0, "2020-3-1 0"},  // leap year: 29 February exists
        {2021, 2, 29, 0, "2021-3-1 0"}, {2020, 12, 31, 24, "2021-1-1 0"},
        {2020, 3, 0, 5, "2020-2-29 5"}, {2021, 0, 1, 0, "2020-12-1 0"},
    };
    // Day 0 is the last day of the month before and month 0 is December of the year before; hour
    // 24 moves to the next day.
    for (const Case& c : cases) {
        CDateTime t;
        t.MakeTime(c.year, c.month, c.day, c.hour);
        EXPECT_EQ(Ymdh(t), c.expected) << c.year << "/" << c.month << "/" << c.day << " " << c.hour;
    }
}

TEST_F(ZoneTest, DatesOutsideThe32BitRangeGiveMinusOne) {
    InZone("UTC0");
    struct Case {
        int16_t year, month, day, hour;
        int32_t value;
    } cases[] = {
        {1970, 1, 1, 0, 0},   {1969, 12, 31, 23, -1}, {2038, 1, 19, 3, 2147482800},
        {2038, 1, 19, 4, -1}, {32767, 1, 1, 0, -1},   {-32768, 1, 1, 0, -1},
    };
    // The largest 32-bit value falls at 03:14:07 on 19 January 2038, so hour 3 fits and hour 4
    // does not. Times before 1970 give -1 as well, not their negative value.
    for (const Case& c : cases) {
        CDateTime t;
        t.MakeTime(c.year, c.month, c.day, c.hour);
        EXPECT_EQ(t.GetValue(), c.value) << c.year << "/" << c.month << "/" << c.day << " " << c.hour;
    }
    InZone(kKorea);
    CDateTime beforeEpoch;
    beforeEpoch.MakeTime(1970, 1, 1, 8);  // 23:00 UTC the day before
    // The limit applies to the resulting UTC value, not to the year given: this would be -3600.
    EXPECT_EQ(beforeEpoch.GetValue(), -1);
}

TEST_F(ZoneTest, IsPastAgainstNow) {
    const auto now = static_cast<int32_t>(std::time(nullptr));
    EXPECT_TRUE(CDateTime(now - 1).IsPast());
    EXPECT_FALSE(CDateTime(now + 1).IsPast());
    // -1 is what MakeTime gives for a date it cannot hold, so such a date counts as past.
    EXPECT_TRUE(CDateTime(-1).IsPast());
    EXPECT_FALSE(CDateTime(INT32_MAX).IsPast());
}

TEST_F(ZoneTest, NegativeValuesReadAsTheEpoch) {
    InZone(kKorea);
    CDateTime t(-5);
    EXPECT_EQ(Ymdh(t), "1970-1-1 9");
    EXPECT_EQ(t.GetValue(), -5);  // the getters leave the value alone

    DateTimeFields fields;
    fields.reserved = 77;
    const DateTimeFields& filled = t.GetFields(fields);
    EXPECT_EQ(&filled, &fields);
    // Unlike the single getters, GetFields stores the corrected 0 back into the object, so the
    // check for -5 has to come before it.
    EXPECT_EQ(t.GetValue(), 0);
    EXPECT_EQ(fields.year, 1970);
    EXPECT_EQ(fields.month, 1);
    EXPECT_EQ(fields.day, 1);
    EXPECT_EQ(fields.hour, 9);
    EXPECT_EQ(fields.minute, 0);
    EXPECT_EQ(fields.second, 0);
    // The 77 set above must be gone: the call fills the whole structure, the reserved field
    // included.
    EXPECT_EQ(fields.reserved, 0u);

    CDateTime late(1592197261);  // 2020-06-15 14:01:01 in Korea
    late.GetFields(fields);
    EXPECT_EQ(fields.year, 2020);
    EXPECT_EQ(fields.hour, 14);
    EXPECT_EQ(fields.minute, 1);
    EXPECT_EQ(fields.second, 1);
}

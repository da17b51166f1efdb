// While alive, local time is the given zone's ("UTC" by default), so dates shown in local time look
// the same on every machine; the zone the process had comes back afterwards.
#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_support {

class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* rule = "UTC") {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        m_zone = zone ? zone : "";
        setenv("TZ", rule, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (m_hadZone)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::string m_zone;
    bool m_hadZone = false;
};

}  // namespace testing_support

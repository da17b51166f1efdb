// Local dates in a message text's format.
#include "ui/local_date_text.h"

#include <ctime>

#include "core/msg_string_table.h"

std::string LocalDateText(uint32_t seconds, int formatMsg) {
    const time_t when = time_t(seconds);
    std::tm local{};
    if (!localtime_r(&when, &local)) return {};
    char date[128];
    // The format is a message text, read at start on most services.
    size_t (*const formatTime)(char*, size_t, const char*, const std::tm*) = &std::strftime;
    return formatTime(date, sizeof date, GetMsgStr(formatMsg), &local) ? date : "";
}

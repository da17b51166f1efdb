// Dates the windows show: a count of seconds since 1970 as local time in a message text's format.
#pragma once
#include <cstdint>
#include <string>

// strftime with the message text as the format, at most 128 characters; empty when it fails.
std::string LocalDateText(uint32_t seconds, int formatMsg);

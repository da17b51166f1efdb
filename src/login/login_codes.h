// What the login handlers share: the tables that turn a result code into a message number, the box
// commands, the window ids they touch and the calendar clock of deletion dates.
#pragma once
#include <cstdint>
#include <ctime>
#include <span>

struct CodeMessage {
    int code;
    int message;
};

// The message of the code, or fallback when the table does not hold it.
inline int LookupMessage(std::span<const CodeMessage> table, int code, int fallback) {
    for (const CodeMessage& entry : table)
        if (entry.code == code) return entry.message;
    return fallback;
}

// The box result after which the login leaves its state as it is.
inline constexpr int kResultStay = 228;

// Seconds since 1970 in the 32 bits the records keep.
inline uint32_t Time32() { return static_cast<uint32_t>(std::time(nullptr)); }

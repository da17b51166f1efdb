// The tables that turn a server's result code into a message number, and the box commands.
#pragma once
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

inline constexpr int kCmdOk = 143;
inline constexpr int kCmdCancel = 144;
inline constexpr int kCmdYes = 146;

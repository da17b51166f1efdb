// The message texts built into the program for the Korean service.
#pragma once
#include <cstddef>

struct MsgBuiltinText {
    int number;
    const char* text;
};

// In ascending number order; numbers without a known text are absent.
extern const MsgBuiltinText kMsgBuiltinTexts[];
extern const size_t kMsgBuiltinTextCount;

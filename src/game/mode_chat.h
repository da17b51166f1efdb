// The game mode's chat: the line last sent and its repeats, the history the flood check reads, whispers,
// shouts, the ignore asked for, emotions and the head shakes.
#pragma once
#include <cstdint>
#include <string>

struct ModeChat {
    int32_t m_ignoreRequested = 0;
    std::string m_ignoreName;
    std::string m_lastWhisperText, m_lastWhisperName;
    uint32_t m_lastEmotionTime = 0;
    int32_t m_emotionLock = 0;
    // One byte past the packet's 24, so a full name stays terminated.
    char m_shoutName[25] = {};
    uint32_t m_lastShoutTime = 0;
    std::string m_lastChatText;
    int32_t m_chatRepeatCount = 0;
    int32_t m_chatHistoryCount = 0;
    std::string m_chatHistory[11];
    uint32_t m_chatHistoryTime[11] = {};
    int32_t m_floodStage = 0;
    uint32_t m_floodStageTime[3] = {};
    uint32_t m_headShakeTimes[6] = {};
    uint8_t m_copyNames = 0;
    // Chat lines written to the log since it was opened.
    int32_t m_chatLogLines = 0;
};

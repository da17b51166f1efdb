// UIReplayPort: the replay manager's state as the windows ask it, and the recorder they feed.
#pragma once
#include <cstdint>
#include <functional>

// Each hook may be empty: no replay then, idle, recording nothing.
struct UIReplayPort {
    // A replay is being played back: the replay-playing flag is set.
    std::function<bool()> isReplayPlayback;
    // The recorder is recording (its mode is 2).
    std::function<bool()> isReplayRecording;
    // The replay manager is idle (its mode is 1), neither recording nor playing back.
    std::function<bool()> isReplayIdle;
    // Playback is held at its start or end (the replay manager's mode is 6).
    std::function<bool()> isReplayHeld;
    // Chat lines are shown during playback (the replay's chat switch).
    std::function<bool()> isReplayChatShown;
    // The shortcut bar is shown during playback (the replay's shortcut switch).
    std::function<bool()> isReplayShortcutShown;
    // A byte of the replay's option block (0 to 7).
    std::function<uint8_t(int index)> replayOptionByte;
    // The shown state that window 0 or 182 takes during playback.
    std::function<int(int id)> replayWindowShown;
    // Hands one record to the recorder with its timing kind; false when it was not taken.
    std::function<bool(const uint8_t* bytes, int length, int timing)> recordPacket;
    // Clears the game mode's replay hold flag.
    std::function<void()> clearReplayHold;

    bool IsReplayPlayback() const { return isReplayPlayback && isReplayPlayback(); }
    bool IsReplayRecording() const { return isReplayRecording && isReplayRecording(); }
    bool IsReplayIdle() const { return !isReplayIdle || isReplayIdle(); }
    bool IsReplayHeld() const { return isReplayHeld && isReplayHeld(); }
    bool IsReplayChatShown() const { return isReplayChatShown && isReplayChatShown(); }
    bool IsReplayShortcutShown() const { return isReplayShortcutShown && isReplayShortcutShown(); }
    uint8_t ReplayOptionByte(int index) const { return replayOptionByte ? replayOptionByte(index) : 0; }
    int ReplayWindowShown(int id) const { return replayWindowShown ? replayWindowShown(id) : 1; }
    bool RecordPacket(const uint8_t* bytes, int length, int timing) const {
        return recordPacket && recordPacket(bytes, length, timing);
    }
    void ClearReplayHold() const {
        if (clearReplayHold) clearReplayHold();
    }
};

extern UIReplayPort& g_uiReplay;

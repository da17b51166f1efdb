// UIModePort: the windows' requests of the running mode, its frame and which mode it is.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Each hook may be empty: the framework then acts as if no mode ran.
struct UIModePort {
    // Pointer-sized answers: some messages give the address of a record the mode keeps.
    std::function<intptr_t(int msg, intptr_t, intptr_t, intptr_t, intptr_t)> sendModeMsg;
    // Runs one frame of the current mode; false when no mode runs.
    std::function<bool()> runModeFrame;
    // The running mode is the login mode, or the game mode.
    std::function<bool()> isLoginMode;
    std::function<bool()> isGameMode;
    // The current mode's one tooltip balloon at a screen point; colour 0xRRGGBB, -1 for white.
    std::function<void(const std::string& text, int x, int y, uint32_t colour)> showBalloonText;
    // The current mode's "Location: ..." line; empty outside a game.
    std::function<std::string()> locationText;
    // The login mode's context menu of the character window: one entry, a fresh menu unless append;
    // false while the menu holds no entry.
    std::function<bool(int command, bool append)> addCharacterMenuItem;
    // The game mode's click on a list entry: a skill waiting for a target is used on that character.
    std::function<void(uint32_t accountId)> listClick;
    // The entry-queue manager's request about the queue it has applied to; false, with nothing sent,
    // while it has applied to none.
    std::function<bool()> requestAppliedQueue;
    // The trade partner's name the game mode keeps for the trade's texts.
    std::function<void(const std::string& name)> setTradePartnerName;
    // Sets the game mode's NPC-talk flag, as an NPC's question does.
    std::function<void()> beginNpcTalk;
    // Hands a packet image to the game mode's handler of its id, as if the server had sent it (the
    // replayed rows of a list window); nothing happens outside the game mode.
    std::function<void(std::span<const uint8_t> packet)> replayServerPacket;

    intptr_t SendModeMsg(int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) const {
        return sendModeMsg ? sendModeMsg(msg, v1, v2, v3, v4) : 0;
    }
    // A mode message whose first value is a text, so no caller turns the text's address into a number.
    intptr_t SendModeText(int msg, const char* text, intptr_t v2 = 0, intptr_t v3 = 0,
                          intptr_t v4 = 0) const {
        return SendModeMsg(msg, reinterpret_cast<intptr_t>(text), v2, v3, v4);
    }
    // The same with the text second.
    intptr_t SendModeText(int msg, intptr_t v1, const char* text, intptr_t v3 = 0, intptr_t v4 = 0) const {
        return SendModeMsg(msg, v1, reinterpret_cast<intptr_t>(text), v3, v4);
    }
    bool RunModeFrame() const { return runModeFrame && runModeFrame(); }
    bool IsLoginMode() const { return isLoginMode && isLoginMode(); }
    bool IsGameMode() const { return isGameMode && isGameMode(); }
    void ShowBalloonText(const std::string& text, int x, int y, uint32_t colour) const {
        if (showBalloonText) showBalloonText(text, x, y, colour);
    }
    std::string LocationText() const { return locationText ? locationText() : std::string(); }
    bool AddCharacterMenuItem(int command, bool append) const {
        return addCharacterMenuItem && addCharacterMenuItem(command, append);
    }
    void SetTradePartnerName(const std::string& name) const {
        if (setTradePartnerName) setTradePartnerName(name);
    }
    void BeginNpcTalk() const {
        if (beginNpcTalk) beginNpcTalk();
    }
    void ReplayServerPacket(std::span<const uint8_t> packet) const {
        if (replayServerPacket) replayServerPacket(packet);
    }
};

extern UIModePort& g_uiMode;

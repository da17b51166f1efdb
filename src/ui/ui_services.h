// What the window framework asks of the floors above it (mouse, modes, replay), registered at start-up.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/static_object.h"

class CTexture;
struct ChatRoomRecord;
class UITextInput;
struct DragInfo;
struct InventoryItem;

// The mouse of one frame as the manager routes it; primary is the left button unless swapped.
struct UIMouseInput {
    int x = -1, y = -1;
    int primary = 0, secondary = 0;  // 0 up, 1 pressed, 2 held, 3 released, 4 double click
    int wheel = 0;
    int dx = 0, dy = 0;  // this frame's movement
};

// Requests of the interface keys to the world's actors.
enum UIWorldAction : int {
    kWorldHideInterface = 0,  // the player's actor hears that the interface went away
    kWorldShowInterface = 1,  // the player's actor shows the interface's return
    kWorldStopHomunculus = 2,
    kWorldStopMercenary = 3,
};

// Each hook may be empty: the framework then acts as if nothing were there (no mouse, no mode,
// no replay). The clock is the system's unless a test replaces it.
struct UIServices {
    std::function<uint32_t()> now;
    std::function<UIMouseInput()> readMouse;
    std::function<void(int cursorType)> setCursor;
    // Pointer-sized answers: some messages give the address of a record the mode keeps.
    std::function<intptr_t(int msg, intptr_t, intptr_t, intptr_t, intptr_t)> sendModeMsg;
    // The game mode's record of the room the player is in, read and written whole (the chat room
    // windows' settings and replay restore); empty outside the game mode.
    std::function<void(ChatRoomRecord& out)> readGameChatRoom;
    std::function<void(const ChatRoomRecord& room)> writeGameChatRoom;
    // A replay is being played back: the replay-playing flag is set.
    std::function<bool()> isReplayPlayback;
    // The running mode is the login mode.
    std::function<bool()> isLoginMode;
    // The recorder is recording (its mode is 2).
    std::function<bool()> isReplayRecording;
    // The replay manager is idle (its mode is 1), neither recording nor playing back.
    std::function<bool()> isReplayIdle;
    // Playback is held at its start or end (the replay manager's mode is 6).
    std::function<bool()> isReplayHeld;
    // The current mode's "Location: ..." line; empty outside a game.
    std::function<std::string()> locationText;
    // The position after the character at pos in the service's code page (double-byte aware).
    std::function<size_t(std::string_view text, size_t pos)> charNext;
    // Hands one record to the recorder with its timing kind; false when it was not taken.
    std::function<bool(const uint8_t* bytes, int length, int timing)> recordPacket;
    // The typed text of the focused edit; null without a language object.
    std::function<UITextInput*()> textInput;
    // The current mode's one tooltip balloon at a screen point; colour 0xRRGGBB, -1 for white.
    std::function<void(const std::string& text, int x, int y, uint32_t colour)> showBalloonText;

    // The screen point and sprite scale of an actor of the current world, the player's own actor when
    // ownIsPlayer and the id is the player's; false without such an actor. Least stand-in until the
    // actors have screen points: left unregistered, no actor is found.
    std::function<bool(uint32_t id, bool ownIsPlayer, int* sx, int* sy, float* scale)> actorScreenPoint;
    // The HP and maximum HP of an actor of the current world (the pair it was last told); false
    // without such an actor. Left unregistered, no actor is found.
    std::function<bool(uint32_t id, int* hp, int* maxHp)> actorHp;
    // The game mode's click on a list entry: a skill waiting for a target is used on that character.
    std::function<void(uint32_t accountId)> listClick;
    // The entry-queue manager's request about the queue it has applied to; false, with nothing sent,
    // while it has applied to none.
    std::function<bool()> requestAppliedQueue;

    // The name the game mode knows for an actor id; empty when unknown or outside a game.
    std::function<std::string(uint32_t id)> actorName;
    // The trade partner's name the game mode keeps for the trade's texts.
    std::function<void(const std::string& name)> setTradePartnerName;

    // Runs one frame of the current mode; false when no mode runs.
    std::function<bool()> runModeFrame;
    // The program is quitting (the mode host stopped or the main window was closed).
    std::function<bool()> isQuitting;

    // Chat lines are shown during playback (the replay's chat switch).
    std::function<bool()> isReplayChatShown;
    // A byte of the replay's option block (0 to 7).
    std::function<uint8_t(int index)> replayOptionByte;

    // The program's settings key below the local-machine root.
    std::function<std::string()> programKey;
    // The shell's "SHOWTIPSATSTARTUP" value, which the tip window shows and changes; null for none.
    uint32_t* showTipsAtStartup = nullptr;
    // The login windows' requests of the shell: quit, the opening movie shown anyway, the account
    // registration page, and the replay list's set-up (file manager linked, account id and sex kept).
    std::function<void()> quitProgram;
    std::function<void()> playOpeningMovie;
    std::function<void()> openRegistrationPage;
    std::function<void()> prepareReplayList;
    // What the window factory asks of the game mode and the replay player: the game mode's
    // minimap-zoom flag, and the shown state that window 0 or 182 takes during playback.
    std::function<bool()> isMinimapZoomOn;
    std::function<int(int id)> replayWindowShown;
    // Queues one textured screen quad over (left, top, right, bottom) with the whole texture.
    std::function<void(int left, int top, int right, int bottom, float depth, uint32_t colour, CTexture*)>
        drawTexturedQuad;
    // The start-up variant number, 0 to 3.
    std::function<int()> startVariant;
    // The running mode is the game mode.
    std::function<bool()> isGameMode;
    // Whether a key is held now; the platform's key state when empty.
    std::function<bool(uint32_t vkey)> isKeyHeld;
    // The game mode shows its minimap.
    std::function<bool()> isMiniMapShown;
    // Switches the town marks on the minimap; whether they are shown now.
    std::function<bool()> toggleTownMarks;
    // The player's own character went down (the game mode's flag, cleared with the next map).
    std::function<bool()> isOwnCharacterDown;
    // What the interface keys ask of the world's actors (UIWorldAction).
    std::function<void(int action)> worldAction;
    // The word filter passes the text; every text passes when unregistered.
    std::function<bool(std::string_view text)> isTextClean;
    // The loading pictures start-up listed, and whether a load picks one at random (the game mode's
    // switch; least stand-in until that chat command exists: unregistered, the pick is sequential).
    std::function<const std::vector<std::string>*()> loadingPictures;
    std::function<bool()> isLoadingPictureRandom;
    // The login mode's context menu of the character window: one entry, a fresh menu unless append;
    // false while the menu holds no entry.
    std::function<bool(int command, bool append)> addCharacterMenuItem;
    // The item windows' needs of the game mode: its drag record (the pending item; null outside the
    // game mode), the pending item's id text (empty for none), the start of an item drag (drag kind,
    // entry, count, value) and the clearing of the replay hold flag.
    std::function<DragInfo*()> pendingItem;
    std::function<std::string()> pendingItemIdText;
    std::function<void(int kind, const InventoryItem& item, int count, int value)> beginDragItem;
    // The start of a skill drag (source, skill id, its name, level, source slot).
    std::function<void(int source, int skillId, const std::string& name, int level, int slot)> beginDragSkill;
    std::function<void()> clearReplayHold;
    // The inventory's quick moves: the game mode's question about the pending item (true stops the
    // move) and its move-ready flag, which a move takes (false while it is not set).
    std::function<bool()> askConfirmPendingItem;
    std::function<bool()> takeItemMoveReady;
    // Sets the game mode's NPC-talk flag, as an NPC's question does.
    std::function<void()> beginNpcTalk;
    // Hands a packet image to the game mode's handler of its id, as if the server had sent it (the
    // replayed rows of a list window); nothing happens outside the game mode.
    std::function<void(std::span<const uint8_t> packet)> replayServerPacket;

    uint32_t Now() const;
    std::string ProgramKey() const { return programKey ? programKey() : std::string(); }
    // Always after pos and never past the text, so a walk over a text ends; one byte per
    // character without a language.
    size_t CharNext(std::string_view text, size_t pos) const;
    UIMouseInput ReadMouse() const { return readMouse ? readMouse() : UIMouseInput{}; }
    void SetCursor(int type) const {
        if (setCursor) setCursor(type);
    }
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
    void QuitProgram() const { Call(quitProgram); }
    void PlayOpeningMovie() const { Call(playOpeningMovie); }
    void OpenRegistrationPage() const { Call(openRegistrationPage); }
    void PrepareReplayList() const { Call(prepareReplayList); }
    bool IsReplayPlayback() const { return isReplayPlayback && isReplayPlayback(); }
    bool IsLoginMode() const { return isLoginMode && isLoginMode(); }
    bool IsReplayRecording() const { return isReplayRecording && isReplayRecording(); }
    bool IsReplayIdle() const { return !isReplayIdle || isReplayIdle(); }
    bool IsReplayHeld() const { return isReplayHeld && isReplayHeld(); }
    std::string LocationText() const { return locationText ? locationText() : std::string(); }
    UITextInput* TextInput() const { return textInput ? textInput() : nullptr; }
    void ShowBalloonText(const std::string& text, int x, int y, uint32_t colour) const {
        if (showBalloonText) showBalloonText(text, x, y, colour);
    }
    void DrawTexturedQuad(int left, int top, int right, int bottom, float depth, uint32_t colour,
                          CTexture* texture) const {
        if (drawTexturedQuad) drawTexturedQuad(left, top, right, bottom, depth, colour, texture);
    }
    bool AddCharacterMenuItem(int command, bool append) const {
        return addCharacterMenuItem && addCharacterMenuItem(command, append);
    }
    std::string ActorName(uint32_t id) const { return actorName ? actorName(id) : std::string(); }
    void SetTradePartnerName(const std::string& name) const {
        if (setTradePartnerName) setTradePartnerName(name);
    }
    DragInfo* PendingItem() const { return pendingItem ? pendingItem() : nullptr; }
    std::string PendingItemIdText() const { return pendingItemIdText ? pendingItemIdText() : std::string(); }
    void BeginDragItem(int kind, const InventoryItem& item, int count, int value) const {
        if (beginDragItem) beginDragItem(kind, item, count, value);
    }
    void ClearReplayHold() const { Call(clearReplayHold); }
    bool AskConfirmPendingItem() const { return askConfirmPendingItem && askConfirmPendingItem(); }
    bool TakeItemMoveReady() const { return takeItemMoveReady && takeItemMoveReady(); }
    void BeginNpcTalk() const { Call(beginNpcTalk); }
    void ReplayServerPacket(std::span<const uint8_t> packet) const {
        if (replayServerPacket) replayServerPacket(packet);
    }
    int StartVariant() const { return startVariant ? startVariant() : 0; }
    bool IsGameMode() const { return isGameMode && isGameMode(); }
    bool IsKeyHeld(uint32_t vkey) const;
    bool IsMiniMapShown() const { return isMiniMapShown && isMiniMapShown(); }
    bool ToggleTownMarks() const { return toggleTownMarks && toggleTownMarks(); }
    bool IsOwnCharacterDown() const { return isOwnCharacterDown && isOwnCharacterDown(); }
    void WorldAction(int action) const {
        if (worldAction) worldAction(action);
    }

    bool IsTextClean(std::string_view text) const { return !isTextClean || isTextClean(text); }
    bool IsLoadingPictureRandom() const { return isLoadingPictureRandom && isLoadingPictureRandom(); }

    bool IsReplayChatShown() const { return isReplayChatShown && isReplayChatShown(); }
    uint8_t ReplayOptionByte(int index) const { return replayOptionByte ? replayOptionByte(index) : 0; }
    bool RunModeFrame() const { return runModeFrame && runModeFrame(); }
    bool IsQuitting() const { return isQuitting && isQuitting(); }
    bool RecordPacket(const uint8_t* bytes, int length, int timing) const {
        return recordPacket && recordPacket(bytes, length, timing);
    }
    bool IsMinimapZoomOn() const { return isMinimapZoomOn && isMinimapZoomOn(); }
    int ReplayWindowShown(int id) const { return replayWindowShown ? replayWindowShown(id) : 1; }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

extern CStaticObject<UIServices> g_uiServicesObject;
extern UIServices& g_uiServices;

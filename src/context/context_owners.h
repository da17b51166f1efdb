// What the client context reaches above itself: the owners of option values and the windows and
// mode it tells of commands, registered by the shell at start-up.
#pragma once
#include <cstdint>
#include <string>

class CGameActor;

// The camera's view values that the options write, and the limits they are clamped to.
struct CameraViewValues {
    float outdoorLatitude = -45.0f;
    float outdoorDistance = 300.0f;
    float indoorLatitude = -45.0f;
    float indoorDistance = 300.0f;
};
struct CameraViewLimits {
    float minDistance = 230.0f;
    float indoorMaxDistance = 300.0f;
    float outdoorMaxDistance = 400.0f;
};

// The two map flags of the current game mode's world that the client context answers.
struct WorldFlags {
    int32_t siege = 0;
    int32_t camp = 0;
};

// Every entry may be null (tests, tools): its value then goes nowhere and reads as its default.
struct CContextOwners {
    void (*setBgmVolume)(int volume) = nullptr;
    int (*getEffectVolume)() = nullptr;
    void (*setEffectVolume)(int volume) = nullptr;
    void (*set3dEffectVolume)(int volume) = nullptr;
    // The main window's client size, set when the options ask for a window.
    // The main window's left and top on the screen; false without a window.
    bool (*getWindowPosition)(int& left, int& top) = nullptr;
    const std::string& (*getSkinName)() = nullptr;
    void (*setSkinName)(const std::string& name) = nullptr;
    int (*getChatMode)() = nullptr;
    void (*setChatMode)(int on) = nullptr;
    CameraViewLimits (*getCameraLimits)() = nullptr;
    CameraViewValues (*getCameraValues)() = nullptr;
    void (*setCameraValues)(const CameraViewValues& values) = nullptr;
    // Start-up steps of the shell that the table loads run among theirs.
    void (*loadWordFilter)(const char* fileName) = nullptr;
    // The window manager's shared chat text and its chat-line message.
    void (*setChatText)(const std::string& text) = nullptr;
    void (*showChatLine)(const char* text, uint32_t colour) = nullptr;
    // The game mode's pending stat-raise counts, by stat: STR, AGI, LUK, INT, VIT, DEX.
    void (*setPendingStatRaise)(int stat, uint8_t count) = nullptr;
    // The window manager's windows by id; the last two do nothing when the window is not open.
    bool (*windowExists)(int id) = nullptr;
    void (*invalidateWindow)(int id) = nullptr;
    void (*sendWindowMsg)(int id, int message) = nullptr;
    // The window manager makes the window of an id (as a packet or a key would).
    void (*makeWindow)(int id) = nullptr;
    // The memorial dungeon window's place in the window manager's saved layout.
    int32_t* memorialDunX = nullptr;
    int32_t* memorialDunY = nullptr;
    // The game mode's own HP and SP display.
    void (*updateModeHpSpDisplay)() = nullptr;
    // Whether the account is on the chosen connection's administrator list.
    bool (*isAdminAid)(uint32_t accountId) = nullptr;
    // Whether the account is on the client information's list of accounts drawn as operators.
    bool (*isYellowAid)(uint32_t accountId) = nullptr;
    // The game mode's world and actors: the job an actor is drawn as, the guild id of the player's
    // actor (false without one) and the actor of an id in the world.
    int (*getActorEffectiveJob)(CGameActor* actor) = nullptr;
    bool (*getPlayerGuildId)(int& guildId) = nullptr;
    CGameActor* (*findActor)(uint32_t id) = nullptr;
    // The current game mode's world's siege and camp flags; none without a world.
    WorldFlags (*getWorldFlags)() = nullptr;
    // The shell's working folder, where the emblem cache lives; the current folder without it.
    const std::string& (*getProgramFolder)() = nullptr;
    // The prohibition log's and the talk lines' reach: an actor's account id and the name the game
    // mode gives an actor id (empty when it knows none), and the manager's modal message box.
    uint32_t (*getActorAccountId)(CGameActor* actor) = nullptr;
    std::string (*getActorName)(uint32_t id) = nullptr;
    void (*showModalMessage)(const char* text, const char* caption, int width, int height) = nullptr;
    // The window manager's item, shortcut and quick-slot windows reload their slots.
    void (*refreshSlotWindows)() = nullptr;
    // The window manager's chat line with a line kind.
    void (*showChatLineOfKind)(const char* text, uint32_t colour, int kind) = nullptr;
    // Whether a replay is played whose recording holds no storage data.
    bool (*isReplayWithoutStorage)() = nullptr;
    // The skill lists' and equipment's reach: a window's answer to a message with zero values (0
    // when it is not open) and the window manager's data windows redrawn.
    int (*windowAnswer)(int id, int message) = nullptr;
    void (*invalidateDataWindows)() = nullptr;
    // The game mode's state icon 695 shown once or taken away, then message 44 (1) to the player
    // actor's marker effect, which redraws the state icons.
    void (*showArrowState)(bool equipped) = nullptr;
    // The program's registry key below HKEY_LOCAL_MACHINE; without it no key is read.
    const std::string& (*getProgramKey)() = nullptr;
};

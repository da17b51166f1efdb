// The numbers the replay windows answer. They sit on the window framework's floor, below the replay
// windows themselves, since the window manager's hot keys and the game mode send them too.
#pragma once
#include "core/msg_number.h"

// The playback control.
enum class ReplayControlMsg : int {
    kSwapPlayPause = 35,  // the play clock stopped or went on: the other button shows
    kSilent = 210,        // answered with nothing
};

// The recording window.
enum class ReplayRecControlMsg : int {
    kKeepPlace = 87,     // its place is kept for the window of the next map
    kUpdateClock = 116,  // the recorded time moved on
    kSilent = 210,       // answered with nothing
};

// The replay file list.
enum class SelectReplayDataMsg : int {
    kRowPicked = 80,  // the list's selection changed
    kShowExit = 89,   // the exit button comes into sight
};

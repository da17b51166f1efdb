// The numbers windows exchange through SendMsg: the framework's messages and the common control ids.
// The four values of a message are pointer-sized, since many carry the address of a text or record.
#pragma once
#include <cstdint>

// Messages with a framework meaning; every other number belongs to the window that handles it.
enum UIWindowMsg : int {
    kMsgEnter = 0,   // OK; climbs to the parent by default
    kMsgCancel = 1,  // Esc; climbs to the parent by default
    kMsgPageUp = 3,
    kMsgPageDown = 4,
    kMsgCommand = 6,  // a control's command: val1 its id
    kMsgArrowUp = 18,
    kMsgArrowDown = 19,
    kMsgArrowLeft = 20,
    kMsgArrowRight = 21,
    kMsgReloadData = 23,   // reload from the client context (slots, skill lists, quests)
    kMsgTakeDrop = 38,     // take the item dropped on the window, its amount given
    kMsgApplyLayout = 34,  // val1: the window's saved layout record
    kMsgRefresh = 60,
    kMsgApplyReplayState = 123,  // val1: the stored state, val2: its length
};

// Ids shared by many windows and controls.
constexpr int32_t kDefaultWindowId = 142;
constexpr int32_t kIdOk = 143, kIdCancel = 144, kIdAnswerA = 146, kIdAnswerB = 147;
constexpr int32_t kIdNotifierButton = 151, kIdCloseButton = 160, kIdMinimiseButton = 161;

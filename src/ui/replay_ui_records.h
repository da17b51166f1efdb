// The interface's own records in replay recordings (packet id 2222): what a window did that no
// server packet tells, written while recording and applied in playback.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "ui/drag_info.h"

constexpr uint16_t kUIRecordPacketId = 2222;
enum UIRecordKind : uint16_t {
    kUIRecordCommand = 900,
    kUIRecordItemDrop = 901,
    kUIRecordEditTexts = 902,
    kUIRecordText = 907,
    kUIRecordOpen = 909,
};

// What a record carries that the game mode acts on itself: the drop to redo (901) and the shop
// title (907).
struct UIRecordPlayback {
    int kind = 0;
    int32_t windowId = 0;
    int32_t x = 0, y = 0;
    DragInfo drag;
    std::string text;
};

// The messages controls exchange with their windows, beyond the framework's own (window_messages.h).
#pragma once
#include <cstdint>

// Sent up by controls to their parent (the control is the sender unless noted).
enum UIControlMsg : int {
    kCtlToggled = 2,           // check box with its notify flag: val1 its notify value
    kCtlScrollV = 7,           // vertical scroll bar: -1, +1 or thumb steps
    kCtlScrollH = 8,           // horizontal scroll bar
    kCtlPageUpV = 9,           // vertical page up
    kCtlPageDownV = 10,        // vertical page down
    kCtlPageLeft = 11,         // horizontal page left
    kCtlPageRight = 12,        // horizontal page right
    kCtlSetState = 13,         // up: a slot was pressed (val1 slot); down: val1 the state to store
    kCtlResizing = 14,         // resizer: edge, new width, new height
    kCtlTabChosen = 22,        // tab strip or tab control: val1 the tab
    kCtlComboToggled = 23,     // combo with its own list opened or closed (no sender)
    kCtlComboPick = 39,        // combo: val1 the picked index (-1 off the rows)
    kCtlJoinChatRoom = 47,     // chat-room title, to window 29: val1 the room id
    kCtlImageMenuPick = 48,    // image menu, to its target: cell, menu id
    kCtlMemberListRight = 49,  // member list right release (no sender)
    kCtlSkillRight = 61,       // skill slot, to window 46: val1 the skill id
    kCtlLinkClicked = 62,      // rich text, to window 201: link name, 1
    kCtlTreeDblClick = 97,     // tree view: node, x, y
    kCtlTreeClick = 98,        // tree view or text button: click
    kCtlTreeRight = 99,        // tree view or text button: right button
    kCtlBitmapButtonLeft = 100,
    kCtlBitmapButtonRight = 101,
    kCtlTreePress = 107,
    kCtlTreeHover = 108,
    kCtlTreeMoved = 109,     // node, new parent, old parent (drop on a tree button)
    kCtlTreeRenamed = 110,   // up: edited text, its length + 1; down: start or end a rename
    kCtlDrawStarting = 116,  // sent at the start of a chat box's or tab control's drawing
    kCtlTabDragged = 117,
    kCtlComboDblClick = 124,
};

// Sent down by windows to a control's SendMsg.
enum UIControlDownMsg : int {
    kCtlDownArrowUp = 18,
    kCtlDownArrowDown = 19,
    kCtlBindTitle = 28,   // merchant shop title: the owner's actor id
    kCtlAppendText = 29,  // text viewers
    kCtlAddRow = 31,      // combo boxes: text, colour
    kCtlSetup = 34,       // titles, markers, image menu
    kCtlSelectRow = 40,   // list boxes: the row
    kCtlShowRow = 57,     // combo with its own list: the row's text
    kCtlSetTarget = 83,   // combo boxes, image menu: the target window id
    kCtlSetMenuId = 102,  // image menu
    kCtlShiftCell = 105,  // image menu: cell from 1, flag
    kCtlDisableCell = 106,
    kCtlKeyOffered = 256,  // the focused edit: virtual key, key data; 3 when handled
};

// Ids and values with a meaning to controls.
constexpr int kIdCheckBox = 172;
constexpr int kIdRadioButton = 174;
constexpr int kSlotRightPress = 185;  // val2 of a slot bitmap's right-press command
constexpr int kIdHoverReport = 230;   // val1 of the hover report to the basic-information window
constexpr int kIdRecordEdits = 280;   // with OK, a click that records the window's edit texts
constexpr uint32_t kKeyColour = 0xFFFF00FF;

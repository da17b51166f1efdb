// The window manager's messages from outside the windows, by number.
#pragma once

namespace window_mgr_msgs {

enum UIMgrMsg : int {
    kMgrChatLine = 1,
    kMgrChatNotice = 2,
    kMgrShowChat = 3,
    kMgrLoadingText = 4,
    kMgrChatRoomLine = 5,
    kMgrSaveChatLogs = 6,
    kMgrSaveChatRoomLog = 7,
    kMgrCandidates = 8,
    kMgrCandidatesAlias = 9,  // the same as kMgrCandidates
    kMgrDeleteCandidates = 10,
    kMgrOpenWhisper = 14,
    kMgrCursorType = 15,         // the mouse cursor's type
    kMgrCursorFrame = 16,        // the mouse cursor's animation frame
    kMgrOtherKindChatLine = 19,  // a chat line the chat window takes as another kind
};

}  // namespace window_mgr_msgs

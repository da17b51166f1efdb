// The window ids of the battle-entry queue's windows.
#pragma once

enum EntryQueueWindowId : int {
    kEntryQueueWnd = 157,
    kEntryQueueStandByWnd = 214,
    kEntryQueueRequestWnd = 215,
    kEntryQueueHelpWnd = 216,
};

// The mode messages and window messages that several steps of the game mode use; the window
// manager's own messages are in ui/window_mgr_msgs.h, the window ids in context/window_ids.h.
#pragma once
#include <cstddef>

namespace game_ids {

inline constexpr int kMapNameMsg = 9;
// A map name as packets carry it.
inline constexpr size_t kPacketMapNameBytes = 16;
// A guild member or friend coming on or going off line (name, online).
inline constexpr int kOnlineNoticeMsg = 140;
// Leaving the choice of a skill's target.
inline constexpr int kLeaveTargetingMsg = 71;
// The window message that has a window read its data again and redraw.
inline constexpr int kWndRedrawMsg = 60;
// The shortcut bar's message that turns its page.
inline constexpr int kShortcutPageMsg = 41;
// The replay control window's message that playback has reached its end.
inline constexpr int kReplayEndMsg = 35;

}  // namespace game_ids

// The window messages that several steps of the game mode use; the mode messages are in
// core/mode_msgs.h, the window manager's own in ui/window_mgr_msgs.h, the window ids in
// context/window_ids.h.
#pragma once
#include <cstddef>

namespace game_ids {

// A map name as packets carry it.
inline constexpr size_t kPacketMapNameBytes = 16;

}  // namespace game_ids

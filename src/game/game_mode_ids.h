// The mode messages, windows and window messages that several steps of the game mode use.
#pragma once

namespace game_ids {

inline constexpr int kMapNameMsg = 9;
inline constexpr int kReplayControlWnd = 187;
// The replay control window's message that playback has reached its end.
inline constexpr int kReplayEndMsg = 35;

}  // namespace game_ids

// The replay windows' makers for the window factory's maker port.
#pragma once

// The file list (186), the playback control (187) and the recording window (198).
void RegisterReplayWindows();

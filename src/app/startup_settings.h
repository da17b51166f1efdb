// Start-up's settings changes (a first start's defaults, the texel offset the display measures), held
// for one save once the first frame is on screen: each save waits for the disk twice, and the first
// frame need not.
#pragma once

// Gathers every settings change from now on (a platform::registry::Batch).
void HoldStartupSettings();
// Saves what was gathered once a frame has been presented; the mode loop asks at every frame.
void SaveStartupSettingsOnceShown();
// Saves what was gathered now: the end of start-up, whether a frame came or not.
void SaveStartupSettings();
bool StartupSettingsHeld();

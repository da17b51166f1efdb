// The amount window's request kinds: each mode's check, limit and the window it notifies.
#pragma once

// Ends the pending item (the drag) in the game mode, which also hides the amount window.
constexpr int kModeMsgEndDrag = 18;

// Checks and limits the amount for the mode, writes the pending count and notifies the target.
void RunAmountMode(int mode, int amount);

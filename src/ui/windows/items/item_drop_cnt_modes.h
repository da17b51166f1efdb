// The amount window's request kinds: each mode's check, limit and the window it notifies.
#pragma once

// Checks and limits the amount for the mode, writes the pending count and notifies the target.
void RunAmountMode(int mode, int amount);

// The guard the NPC talk and choice windows share against an answer sent twice.
#pragma once

// True, and the time taken as the last answer, when at least 300 ms passed since the last accepted
// answer of either window; false otherwise, with nothing changed.
bool TakeNpcAnswer();

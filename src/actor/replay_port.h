// CReplayPort: what actors read of a replay being played back.
#pragma once

class CReplayPort {
public:
    // The factor a replay being played back puts on walking speeds; 1 otherwise.
    virtual float GetReplayTimeScale() const = 0;
    // The factor a replay being played back puts on motion speeds; 1 otherwise.
    virtual float GetReplayMotionFactor() const = 0;
    // True while a replay being played back is held; standing actors then enter in their recorded postures.
    virtual bool IsReplayPlaybackHeld() const = 0;

protected:
    ~CReplayPort() = default;
};

// The running game's replay state, or null while no game runs.
CReplayPort* GetReplayPort();
// The running game's motion factor, 1 while no game runs.
float ReplayMotionFactor();

// When a mode's loop draws a frame, and how long it may wait for events when it draws none.
#pragma once
#include <cstdint>

// A frame is drawn at once after a change, at the display's rate while something moves, when a timer or
// an animation frame falls due, and otherwise not at all: the loop waits for events instead.
class CFramePacing {
public:
    // Input, a packet, a state change: draw now and keep drawing for a short while, so the fades and
    // animations the change starts play out (a screen that animates throughout marks every frame).
    void MarkChanged(uint32_t now);
    // Something on screen changes at ms: a caret phase, a timer.
    void DueAt(uint32_t ms);
    // The cursor's picture changes at ms, and the device can redraw the cursor alone over the last frame.
    void CursorDueAt(uint32_t ms);
    // What this frame draws: nothing, the whole frame, or the cursor alone when nothing else is due. A
    // frame drawn is counted and what it shows is spent: all that was due for a whole one, which draws
    // the cursor too, and the cursor's picture for a cursor frame.
    enum FrameKind { kNoFrame, kWholeFrame, kCursorFrame };
    FrameKind TakeFrame(uint32_t now);
    // Whether the frame after the one taken at now is sure to be whole: the drawing after a change goes
    // on well past the next display period.
    bool NextFrameWhole(uint32_t now) const;
    // Waits for a message until the next frame is wanted, for at most maxMs (the loop's other work,
    // such as the connection, needs its turn).
    void Wait(uint32_t now, uint32_t maxMs) const;
    // How long Wait would wait.
    uint32_t WaitMs(uint32_t now, uint32_t maxMs) const;
    // Whole frames drawn, and frames that redrew the cursor alone.
    uint64_t FramesDrawn() const { return m_frames; }
    uint64_t CursorFramesDrawn() const { return m_cursorFrames; }
    // The shortest time between two frames: none when presenting waits for the vertical blank,
    // otherwise one refresh of the display.
    static uint32_t FramePeriodMs();
    // What is left of the frame period begun at frameStart.
    static uint32_t FramePeriodLeft(uint32_t frameStart, uint32_t now);

    // How long the drawing goes on after a change.
    static constexpr uint32_t kSettleMs = 1000;
    // How far past now the drawing must go on for the next frame to be sure to be whole: a few
    // display periods, for a loop that wakes late.
    static constexpr uint32_t kSureWholeMs = 100;

private:
    // The earliest time a frame is wanted, if any.
    bool NextWanted(uint32_t now, uint32_t& at) const;

    uint32_t m_movingUntil = 0;
    bool m_moving = false;
    uint32_t m_due = 0;
    bool m_hasDue = false;
    uint32_t m_cursorDue = 0;
    bool m_hasCursorDue = false;
    uint32_t m_lastFrame = 0;
    uint64_t m_frames = 0, m_cursorFrames = 0;
};

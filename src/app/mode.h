// The base of the login and game modes.
#pragma once
#include <cstdint>
#include <string>

#include "app/frame_pacing.h"

class UITransBalloonText;

class CMode {
public:
    CMode();
    virtual ~CMode();
    virtual int Run();
    virtual void OnInit(const char* mapName);
    virtual void OnExit();
    virtual void OnUpdate();
    virtual void ProcessFrame(int flag);
    // Some messages answer with a pointer, so the answer is as wide as one.
    virtual intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4);
    // A message whose first value is a text, so no caller turns the text's address into a number.
    intptr_t SendText(int message, const char* text, intptr_t arg2 = 0, intptr_t arg3 = 0,
                      intptr_t arg4 = 0) {
        return SendMsg(message, reinterpret_cast<intptr_t>(text), arg2, arg3, arg4);
    }
    virtual void OnChangeState(int state);

    int ShowBalloonText(const std::string& text, int x, int y, uint32_t colour);
    void RemoveBalloonText();
    void ExpireBalloonText();
    void SetCursor(int type);
    void DrawFadeIn();
    // The fade in is yet to start or still darkens the screen.
    bool IsFadeInRunning() const;
    void FadeOut(bool withLogo);
    // Queues the cursor's current picture over everything else in the frame, under the fade-in while it runs.
    int DrawCursor();
    // The cursor's next picture falls due: it alone is to be redrawn where the device allows it.
    void MarkCursorFrameDue();
    // Draws the cursor's current picture over the last frame in place of its previous one and presents
    // it; false when the whole frame is to be drawn instead.
    bool RedrawCursorAlone(bool waitForVerticalBlank);
    void ProcessScreenShot();

    int m_curState = 0;
    int m_stateFrameCount = 0;
    int m_nextState = -1;
    int m_isFadeInPending = 0;
    int m_loopCond = 1;
    int m_lastConnectResult = 1;
    UITransBalloonText* m_balloon = nullptr;
    uint32_t m_balloonTime = 0;
    uint32_t m_cursorAniStart = 0;
    uint32_t m_fadeStartTime = 0;  // of the screen fade in or out
    // 1 while an attack click holds the player on its target.
    int32_t m_attackLock = 0;
    void* m_reserved = nullptr;
    int m_screenShotRequest = 0;
    float m_cursorOffsetX = 0.0f;
    float m_cursorOffsetY = 0.0f;
    std::string m_screenShotCaption;
    int m_cursorType = 0;
    int m_cursorFrame = 0;
    // Whether the cursor's picture changes at m_cursorNextFrameMs without input, as of its last drawing.
    bool m_cursorAnimates = false;
    uint32_t m_cursorNextFrameMs = 0;
    CFramePacing m_pacing;

protected:
    // The run-loop protocol both modes follow: apply a pending state change, run one frame, then
    // either count the frame (login, which paces its own waiting) or wait for input until the next
    // frame is wanted, the connection's turn at the latest (game); fade out at the end.
    enum class AfterFrame { CountStateFrame, WaitForNextFrame };
    int RunLoop(AfterFrame after);
};

// The music fade: target > 0 fades in to it, 0 fades out. Several may run; the newest wins.
int BgmFadeThreadProc(int target);
void StartBgmFade(int target);

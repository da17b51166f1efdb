// The frame window: the base of the movable, titled top-level windows, with dragging that fades and
// snaps, Enter and Esc as its OK and cancel commands, and the drawing of the windows' common parts.
#pragma once
#include <cstdint>

#include "ui/window.h"

class CMotion;
struct CSprClip;
class UIBitmapButton;
struct InventoryItem;

class UIFrameWnd : public UIWindow {
public:
    UIFrameWnd() = default;
    ~UIFrameWnd() override = default;

    bool IsFrameWnd() override { return true; }
    // Stores the place, then snaps it to the screen and the other windows.
    void Move(int x, int y) override;
    void SaveOrigin() override;
    void MoveFromOrigin(int dx, int dy) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int, int) override {}
    void OnLBtnUp(int x, int y) override;
    void ClampToScreen() override;
    // Enter becomes command m_okId, Esc command m_cancelId, sent to this window itself; nothing
    // goes up to a parent.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override { return {}; }
    int GetKind() override { return 1; }

    // Replay records of this window while recording: a command (900) and a typed text (907).
    void RecordUIEvent(int command, int value2, int value3, int value4);
    void RecordUIText(int value, const char* text);

    // The common parts. Pictures missing from the data are left out.
    // The title bar's height, 0 without its middle picture; width 0 is the window's.
    int DrawTitleBar(int drawBaseButton, const char* title, int width);
    void DrawBody(int top, int width, const char* bitmapName);
    // Rows of the button bar stacked up from the bottom edge; the bar's height.
    int DrawButtonBar(int variant, int width, int rows);
    void DrawSysBox(int x, int y, int w, int h);
    UIBitmapButton* MakeBaseButton();
    UIBitmapButton* MakeCloseButton(const char* toolTip, int width);
    UIBitmapButton* MakeMiniButton(const char* toolTip, int width);
    void DrawItemWinMid(int x, int y);
    void DrawItemIconByName(int x, int y, const char* itemId, bool identified);
    void DrawItemIcon(int x, int y, const InventoryItem& item, bool forceIdentified);
    void DrawItemWithCount(int x, int y, const InventoryItem& item, bool forceIdentified, bool compact);
    // The amount's text in the colours of its order of magnitude.
    void DrawAmountText(int64_t amount, const char* text, int x, int y);
    // Motion 0's frames animated over periodMs in the box at (x, y), fitted into it when fit is set.
    void DrawSpriteFrame(const CSprRes* sprite, const CActRes* action, int x, int y, int boxW, int boxH,
                         int periodMs, bool fit);
    // The first layer of a robe's motion: a screen quad at the job's sprite scale, or into the surface.
    void DrawRobeSprite(int job, int sex, int robeId, int x, int y, bool onScreen, int action, int frame);
    // One sprite clip drawn into the surface at (x, y) plus the clip's own offset, in the palette given;
    // the image cut to at most maxW x maxH.
    void DrawSpriteClipOnSurface(int x, int y, const CSprRes* sprite, const CSprClip& clip,
                                 const uint32_t* palette, int maxW = INT16_MAX, int maxH = INT16_MAX);
    // A filled triangle in a colour reference.
    void FillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour);

    // The frame of a looping animation of frameCount frames over periodMs now.
    static int AnimationFrame(int frameCount, int periodMs);
    // The offsets and scale that fit a sprite frame's layers into a box, centred; false on missing input.
    static bool FitSpriteFrame(const CMotion* frame, const CSprRes* sprite, int boxW, int boxH, int* outX,
                               int* outY, float* outScale);

    int32_t m_grabX = 0, m_grabY = 0;
    int32_t m_originX = 0, m_originY = 0;
    int32_t m_okId = kDefaultWindowId;
    int32_t m_cancelId = kDefaultWindowId;

private:
    // The "sys_<kind>_off" / "_on" button at (x, 3) with its id and tooltip.
    UIBitmapButton* MakeSysButton(const char* kind, int x, int id, const char* toolTip);
};

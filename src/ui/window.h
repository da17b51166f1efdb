// The base of every window and control: the window tree, its retained surface, fading and hit tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ui/window_messages.h"

class CActRes;
class CBitmapRes;
class CSprRes;
struct CSprClip;
struct SprImage;
class CDCBitmap;
namespace platform {
struct Rect;
}
struct RenderPrim;
struct DragInfo;

// Filled by GetBackdrop and HasCustomBackdrop: x, y, width and height in screen pixels, and the
// sixth value an ARGB colour.
struct UIBackdrop {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t reserved = 0;
    uint32_t color = 0;
    int32_t extra = 0;
};

class UIWindow {
public:
    UIWindow();
    // The virtual operations, in slot order. Mouse points are relative to the window's own corner.
    virtual ~UIWindow();
    virtual void Resize(int w, int h);
    virtual bool IsFrameWnd() { return false; }
    virtual bool IsRefreshTarget() { return false; }
    virtual void Move(int x, int y);
    virtual bool CanTakeFocus() { return false; }
    virtual bool GetBackdrop(UIBackdrop*) { return false; }
    virtual bool IsClickThrough() { return false; }
    virtual bool IsHitTarget() { return true; }
    virtual void OnDrop(int x, int y, DragInfo* drag);
    virtual void StoreInfo() {}
    virtual void SaveOrigin() {}
    virtual void MoveFromOrigin(int, int) {}
    virtual void SetShow(int flag) { m_show = flag; }
    virtual int IsShow() { return m_show; }
    virtual void OnCreate(int, int) {}
    virtual void OnDestroy() {}
    virtual void OnProcess() {}
    virtual void OnDraw() {}
    virtual void NoOp() {}
    virtual void AfterCreate(int, int) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnLBtnDown(int, int) {}
    virtual void OnLBtnDblClk(int, int) {}
    virtual void OnMouseMove(int, int) {}
    virtual void OnMouseHover(int, int) {}
    virtual void OnMouseLeave(int, int) {}
    virtual void OnMouseShape(int x, int y);
    virtual void OnLBtnUp(int, int) {}
    virtual void OnRBtnDown(int, int) {}
    virtual void OnRBtnUp(int, int) {}
    virtual void OnRBtnDblClk(int, int) {}
    virtual void OnWheel(int) {}
    virtual void ClampToScreen() {}
    virtual int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4);
    // A message whose first value is a text, so no caller turns the text's address into a number.
    int SendText(UIWindow* sender, int msg, const char* text, intptr_t val2 = 0, intptr_t val3 = 0,
                 intptr_t val4 = 0) {
        return SendMsg(sender, msg, reinterpret_cast<intptr_t>(text), val2, val3, val4);
    }
    virtual void Invalidate() { m_isDirty = 1; }
    virtual void OnRefresh() {}
    virtual uint32_t GetColor();
    virtual bool HasCustomBackdrop(UIBackdrop*) { return false; }
    virtual void DrawBackdrop() {}
    virtual std::vector<uint8_t> GetReplayState() { return {}; }
    virtual int GetKind() { return 0; }

    UIWindow(const UIWindow&) = delete;
    UIWindow& operator=(const UIWindow&) = delete;

    void Create(int w, int h);
    void AddChild(UIWindow* child);
    // Deletes the child only when this window owns it: a window outside the list has another owner.
    void RemoveChild(UIWindow* child);
    void DeleteChildren();
    UIWindow* GetRoot();
    bool IsChildOf(const UIWindow* ancestor) const;
    void ClientToScreen(int* x, int* y) const;
    // (x, y) in the parent's coordinates; null when nothing of this tree is hit.
    UIWindow* HitTest(int x, int y);
    UIWindow* FindNextFocus(UIWindow* current);
    UIWindow* FindPrevFocus(UIWindow* current);
    void DoDraw(bool force);
    void InvalidateAll();
    // Whether this window or a shown child waits to be redrawn. A fade is played by GetColor alone,
    // which the window manager calls for the windows it puts on the screen, not for their children.
    bool WantsRedraw() const;
    void ResetStates();
    void FlushScreenDraws();
    // The 902 replay record of the edit children's texts; its length (14: no edit child, nothing
    // written), 0 when not recording for this window.
    int RecordEditTexts();
    // Takes the texts of a 902 record back, block pointing after the window id; the bytes read,
    // and a damaged record ends the walk at the last whole entry.
    int RestoreEditTexts(const uint8_t* block, size_t size);
    // The 901 replay record of a drop at (x, y) in this window's coordinates, while recording and
    // flag 5 of this window's id is set; windowId -1 names this window.
    void RecordItemDrop(int x, int y, const DragInfo* drag, int windowId);

    // Painting into the surface (ARGB colours); nothing happens without a surface.
    void ClearDC(uint32_t color);
    void ClearDCRect(uint32_t color, const platform::Rect& rect);
    // Clipped to the surface.
    void FillRect(int x, int y, int w, int h, uint32_t color);
    void DrawRectFrame(int x, int y, int w, int h, uint32_t color);
    // A one-pixel outline with cut corners.
    void DrawRoundFrame(int x, int y, int w, int h, uint32_t color);
    void FillRoundRect(int x, int y, int w, int h, uint32_t color);
    // A non-zero mode leaves the key-coloured pixels out.
    void DrawBitmap(int x, int y, const CBitmapRes* bitmap, int mode);
    void DrawBitmapScaled(int x, int y, int w, int h, const CBitmapRes* bitmap, int mode);
    // The bitmap's grey copy with a tint (1 red, 2 green, 3 blue); rebuild drops an older copy first.
    void DrawBitmapTinted(int tint, int x, int y, CBitmapRes* bitmap, int mode, int rebuild);

    // A box of 14-pixel tiles prefix + "lu.bmp" ... "rd.bmp" (null: the system box tiles) filled with
    // the colour, or the colour chip's body colour unless useColour; w or h 0 take the window's.
    void DrawBox(const char* prefix, int x, int y, int w, int h, uint32_t fill, int useColour);
    void DrawNewItemMark(int x, int y);

    // Text output; colours are colour references (0x00BBGGRR), len 0 takes the whole text, face 0 is
    // the service language's default face.
    void TextOut(int x, int y, const char* text, int len, int face, int height, uint32_t colour);
    // Ends the whole text at x.
    void TextOutRight(int x, int y, const char* text, int len, int face, int height, uint32_t colour);
    void TextOutWithShadow(int x, int y, const char* text, int len, uint32_t colour, uint32_t shadow,
                           int face, int height);
    void TextOutWithOutline(int x, int y, const char* text, int len, uint32_t colour, uint32_t outline,
                            int face, int height, int weight);
    // Colour 2 one pixel left of colour 1.
    void TextOutDouble(int x, int y, const char* text, uint32_t colour1, uint32_t colour2, int len, int face,
                       int height);
    void TextOutVerticalOutline(int x, int y, const char* text, int len, uint32_t colour, uint32_t outline,
                                int face, int height, int weight);
    // One character a row, centred in the widest character's column.
    void TextOutVertical(int x, int y, const char* text, int len, int face, int height, uint32_t colour);
    // Caret-coded text in its colours on one line; the colour in effect at the end is left in colour.
    void TextOutEx(int x, int y, const char* text, int len, int* colour, int face, int height);

    // Measures: 0 for a null or empty text and without a surface.
    int GetTextWidth(const char* text, int len, int face, int height, int weight);
    int GetTextHeight(const char* text, int len, int face, int height, int weight);
    int GetVerticalTextHeight(const char* text, int len, int face, int height, int weight);
    // The width with a leading non-black caret colour code's share taken off.
    int GetTextWidthLessColorCode(const char* text, int len, int face, int height, int weight);

    // Pixel wraps in the default face at height 12, appended to lines.
    void WrapTextToWidth(const char* text, std::vector<std::string>& lines, int width);
    // Line ends stay in the lines; one flag a line, set when it ended at a return.
    void WrapTextToWidthWithBreaks(const char* text, std::vector<std::string>& lines,
                                   std::vector<bool>& breaks, int width);
    // The text when it fits, else its longest fitting head with "..." (kept until the next call).
    const char* CutTextToWidth(const char* text, int width, int face, int height, int weight);

    // One textured quad of a sprite image, queued on the window for this frame's screen.
    void DrawSpriteQuad(int x, int y, const CActRes* action, const CSprRes* sprite, const SprImage* image,
                        const CSprClip* layer, float zoom, int angle, uint32_t argb, const uint32_t* palette);

    // A caret colour code at text: its colour reference RGB(RR, GG, BB) into colour and the text
    // after it; the text unchanged where no whole code stands.
    static const char* ParseColorCode(const char* text, int* colour);

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_w; }
    int GetHeight() const { return m_h; }

    UIWindow* m_parent = nullptr;
    int32_t m_w = 0, m_h = 0;
    int32_t m_x = 0, m_y = 0;
    CDCBitmap* m_dc = nullptr;
    int32_t m_show = 1;
    int32_t m_id = kDefaultWindowId;
    int32_t m_state = 0;
    int32_t m_state2 = 0;
    uint32_t m_alphaTarget = 255;
    uint32_t m_fadeStartTime = 0;
    uint32_t m_alpha = 255;
    std::list<UIWindow*> m_children;
    int32_t m_isDirty = 1;
    std::vector<RenderPrim*> m_screenDraws;

private:
    void MakeSurface(int w, int h);
    // The width one caret colour code is given when a text is measured with its codes.
    int GetCodeWidth();
    static bool StartsBlackCode(const char* text, const char* end);
    // The pixel wraps' walk; breaks null: caret codes are not counted and return line ends dropped.
    void WrapLines(const char* text, std::vector<std::string>& lines, std::vector<bool>* breaks, int width);

    std::string m_cutText;
};

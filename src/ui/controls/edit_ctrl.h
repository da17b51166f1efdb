// The one-line edit controls: the plain field, the field whose Enter moves on, the field over a
// bitmap, the field that reports its id, and the minutes-and-seconds pair built from two of them.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

class UITextInput;

// While the control is the focus edit the language object holds its text, caret and selection;
// the control keeps a copy that SyncFromInputMethod refreshes. Otherwise its own members hold them.
class UIEditCtrl : public UIWindow {
public:
    UIEditCtrl();
    ~UIEditCtrl() override = default;
    bool CanTakeFocus() override { return !m_isDisabled; }
    void OnDraw() override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetKind() override { return 2; }
    // The three operations behind the base's last slot.
    virtual void SetText(const char* text);
    virtual void DrawText();
    // Cut after the last whole character within the maximum, then padded with spaces to it.
    virtual void ClampLength();
    bool MayShowCaret() const;
    // While focused, what its picture shows beyond its own members: the input's text, composition,
    // selection and charset tag, and the caret's blink phase while a caret or composition shows.
    // Two equal looks draw the same picture.
    std::string FocusLook() const;

    const char* GetText();
    int GetTextLength() const;
    void SelectAll();
    void SetCaret(int position);
    void SetTextColor(int red, int green, int blue);
    void SetBackColor(int red, int green, int blue);
    void SetBorderColor(int red, int green, int blue);
    void SetMaxLength(int length);
    void SyncFromInputMethod();
    void SetToolTip(const char* text);
    bool IsFocusEdit() const;

    int32_t m_selStart = 0;
    int32_t m_caret = 0;
    int32_t m_passwordChar = 0;
    int32_t m_maxLength = 255;
    int32_t m_isBorderless = 1;
    int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
    int32_t m_borderRed = 0, m_borderGreen = 0, m_borderBlue = 0;
    int32_t m_textRed = 0, m_textGreen = 0, m_textBlue = 0;
    int32_t m_scrollIndex = 0;
    int32_t m_textTop = 0;
    int32_t m_noScroll = 0;
    std::string m_toolTip;
    uint8_t m_isDisabled = 0;
    std::string m_text;

protected:
    // The language object while this control is the focus edit, else null.
    UITextInput* FocusInput() const;
    int MeasurePrefix(const std::string& text, int bytes);
    // The input-method window with that id under the edit at pixel offset p.
    void PlaceImeWindow(int id, int p);

private:
    void ScrollAfterCaretMove(int oldCaret, bool clamped);
    void Highlight(int x, int width);
};

// Enter moves the focus to the next field of the window, after the last back to the first.
class UIEditCtrl2 : public UIEditCtrl {
public:
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};

class UIBitmapEditCtrl : public UIEditCtrl {
public:
    void OnDraw() override;
    void SetBitmap(const std::string& name);

    std::string m_bitmapName;
};

// Enter, or leaving the field, reports message 6 with the id.
class UIEditCtrlVarId : public UIEditCtrl {
public:
    void OnKillFocus() override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void SetText(const char* text) override;
};

class UIShowAndEditTimeCtrl : public UIWindow {
public:
    ~UIShowAndEditTimeCtrl() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void Create();
    void SetMinutes(int minutes);
    void SetSeconds(int seconds);

    int32_t m_minutes = 0;
    int32_t m_seconds = 0;
    UIEditCtrlVarId* m_minutesEdit = nullptr;
    UIEditCtrlVarId* m_secondsEdit = nullptr;
};

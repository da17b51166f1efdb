// The read-only text viewers: plain wrapped lines with clickable web and navigation links, and the
// rich viewer that lays out words and tagged pieces of quest texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/list_box.h"

class UITextButton;
class UIString;

class UITextViewer : public UIListBox {
public:
    UITextViewer();
    ~UITextViewer() override = default;
    void OnDraw() override;
    // No row is ever selected.
    void OnLBtnDown(int, int) override {}
    void OnLBtnDblClk(int, int) override {}
    void OnLBtnUp(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    virtual void Setup(int x, int y, int w, int h, int transparent);
    virtual void Clear();

    std::vector<UITextButton*> m_linkButtons;
    uint8_t m_isOutlined = 0;

private:
    void AppendText(const char* text, int width, int flag, int pixelWrap);
    void MakeLinkButtons(const std::string& text);
    void AddLinkButton(const std::string& caption, const std::string& params, bool navi, int line, int x);
    // Shows the buttons of the visible lines at their lines, shifted by the change of the offset.
    void PlaceLinkButtons(int oldOffset);
    void OnLinkClicked(const UITextButton& button);
};

class UITextViewEX : public UITextViewer {
public:
    ~UITextViewEX() override = default;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void Setup(int x, int y, int w, int h, int transparent) override;
    void Clear() override;
    void UpdateScrollBar() override;

    // One hidden piece per word, in colour (r, g, b), the first one glued as given; the glue left over.
    int SplitWords(const std::string& text, int glue, int r, int g, int b);

    std::vector<UIString*> m_pieces;
    std::vector<std::vector<UIString*>> m_pieceLines;

private:
    void SetRichText(const char* text);
    void DropPieces();
    // The plain part's words, black outside colour runs and in the run's colour inside one.
    void AddPlainPart(const std::string& part, int glue);
    void AddPiece(UIString* piece);
    void LayOut();
    int ScrollTo(int first);
};

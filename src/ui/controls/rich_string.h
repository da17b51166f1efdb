// One piece of rich text: a word or a tagged run with its colour, item icon and monster link.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/window.h"

// The text without the characters of set at either end.
std::string_view TrimRichText(std::string_view text, std::string_view set);
inline constexpr std::string_view kRichBlanks = " \t";

class UIString : public UIWindow {
public:
    ~UIString() override = default;
    void OnDraw() override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // Makes the surface at the start size, then sizes the piece to its text (and icon).
    virtual void SetText(int w, int h, const char* text);

    // A leading "<key=value ...>" list sets the colour, icon and link; the text runs from ">" to
    // the next "<". A value that runs off the list ends it with what was read so far.
    void ParseTags(std::string_view text);
    bool IsLineBreak() const { return m_text == "\n"; }
    bool HasIcon() const { return !m_imageItem.empty(); }
    uint32_t Colour() const;

    int32_t m_isGlued = 1;
    std::string m_linkName;
    int32_t m_colorR = 0, m_colorG = 0, m_colorB = 0;
    std::string m_imageItem;
    std::string m_text;
};

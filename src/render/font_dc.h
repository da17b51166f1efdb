// Interface text: the face chosen for the service's language, the process-wide font cache, and the
// stack object through which windows draw and measure text in a drawing context, with charset tags.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "render/font_cache.h"

class CDC;

// Face kinds 0-11 are system faces, 20-28 the embedded faces.
constexpr int kFirstEmbeddedFace = 20, kEmbeddedFaceCount = 9;

// The byte position of the first charset tag ('|' and two hex digits) in the first n bytes, or n.
int FindCharsetTag(const char* text, int n);

class CFontDC {
public:
    CFontDC() = default;
    ~CFontDC() { Detach(); }
    CFontDC(const CFontDC&) = delete;
    CFontDC& operator=(const CFontDC&) = delete;

    void Attach(CDC* context);
    void Detach();
    // Records the face, height and weight for the current language; returns the charset.
    int SelectFont(int faceKind, int height, int bold);
    // 0x00BBGGRR.
    void SetTextColor(uint32_t color);
    void TextOut(int x, int y, const char* text, int length, int charset);
    void GetTextExtent(platform::gdi::Size* out, const char* text, int length, int charset);
    void TextOutOneTag(int x, int y, const char* text, int length);
    int GetTextExtentOneTag(const char* text, int length, platform::gdi::Size* out);
    // The advance of one character of length bytes, as GetTextExtentOneTag measures it. Wraps ask
    // for the same few characters line after line: the font remembers them, and this context its font.
    int CharWidth(const char* text, int length);
    void TextOutTagged(int x, int y, const char* text, int length);

    platform::gdi::HDC GetHDC() const { return m_dc; }
    int FaceKind() const { return m_faceKind; }
    int Height() const { return m_height; }
    int Charset() const { return m_charset; }

private:
    // False without a DC; selected is the cached font put in, null when none could be made.
    bool SelectInto(int charset, FontCacheEntry** selected = nullptr);
    // The cached font of the selected face in its own charset, null without a DC or a font.
    FontCacheEntry* Entry();

    platform::gdi::HDC m_dc = nullptr;
    platform::gdi::HFONT m_previousFont = nullptr;
    CDC* m_context = nullptr;
    FontCacheEntry* m_entry = nullptr;  // Entry's answer until the face or the DC changes
    int32_t m_faceKind = 0, m_height = 0, m_charset = 0;
    uint8_t m_bold = 0;
};

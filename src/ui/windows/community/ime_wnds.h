// The input method's windows: the candidate list (window id 51), the composition (52) and the
// phonetic key strokes of the traditional Chinese service (85). The shell feeds them from the
// language object after each input-method message it handled.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UICandidateWnd : public UIFrameWnd {
public:
    static constexpr int kPageSize = 9;
    // Message 65: val1 the page's texts (const std::vector<std::string>*, at most nine), val2 four
    // int32_t values: the selection's place on the page, the page, the last page (both from 0) and
    // the number of candidates on the page.
    static constexpr int kMsgCandidates = 65;

    void OnCreate(int, int) override {}
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_texts[kPageSize];
    int32_t m_selected = 0, m_page = 0, m_lastPage = 0, m_count = 0;

private:
    // "%d %s" of the candidate at a place on the page.
    std::string Numbered(int index) const;
    void DrawRow();
    void DrawColumn();
    void DrawPageArrows();
};

class UICompositionWnd : public UIFrameWnd {
public:
    // Message 66: val1 the composition text (const char*); nothing when null.
    static constexpr int kMsgComposition = 66;

    void OnCreate(int, int) override {}
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_text;
};

class UIKeyStrokeWnd : public UIFrameWnd {
public:
    void OnCreate(int, int) override {}
    void OnDraw() override;
};

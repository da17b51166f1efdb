// A plain frame for tests that need a window of their own: a title bar with the title given and a
// plain body, placed exactly where asked.
#pragma once
#include <string>
#include <utility>

#include "ui/frame_wnd.h"

namespace testing_support {

class TitledFrame : public UIFrameWnd {
public:
    explicit TitledFrame(std::string title = {}) : m_title(std::move(title)) {}

    void Move(int x, int y) override { UIWindow::Move(x, y); }
    void OnDraw() override {
        const int top = DrawTitleBar(0, m_title.c_str(), 0);
        if (m_h > top) DrawBody(top, 0, nullptr);
    }

    std::string m_title;
};

}  // namespace testing_support

// The mail view's chat history box: opaque, its own font height, and a follow that can be turned off.
#pragma once
#include <cstdint>
#include <string>

#include "ui/controls/chat_his_box.h"

class UIChatHisBox3 : public UIChatHisBox2 {
public:
    ~UIChatHisBox3() override = default;
    using UIChatHisBox::Resize;
    void Resize(int w, int h) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // One shown line without a tag; it scrolls the view only while following.
    virtual void AddLineEx(const std::string& text, uint32_t colour);

    // Breaks the text to the width left beside the prefix and puts the prefix in front of each line.
    void AddWrappedText(const std::string& text, uint32_t colour, const std::string& prefix);
    // Moves the bar (not the rows) while it is in use, within its range.
    void SetScrollPos(int position);

    int32_t m_follow = 1;
    int32_t m_fontHeight = 12;
};

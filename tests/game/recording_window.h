// A window that keeps every message it is sent, with a copy of the text that the messages named as
// carrying one hold in their first value; registered in place of the window manager's own.
#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "ui/window.h"
#include "ui/window_mgr.h"

namespace game_test {

class RecordingWindow : public UIWindow {
public:
    struct Message {
        int number;
        std::array<intptr_t, 4> values;
        std::string text;
    };
    explicit RecordingWindow(std::set<int> textMessages = {}) : m_textMessages(std::move(textMessages)) {}
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        std::string text;
        if (m_textMessages.count(msg) && v1) text = reinterpret_cast<const char*>(v1);
        messages.push_back({msg, {v1, v2, v3, v4}, text});
        return 0;
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const Message& m : messages) numbers.push_back(m.number);
        return numbers;
    }
    std::vector<std::string> Texts(int msg) const {
        std::vector<std::string> texts;
        for (const Message& m : messages)
            if (m.number == msg) texts.push_back(m.text);
        return texts;
    }
    // A new recorder under the id, replacing any window there.
    static RecordingWindow* Register(int id, std::set<int> textMessages = {}) {
        g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(id));
        auto* window = new RecordingWindow(std::move(textMessages));
        g_windowMgr.RegisterWindow(id, window);
        return window;
    }
    std::vector<Message> messages;

private:
    std::set<int> m_textMessages;
};

}  // namespace game_test

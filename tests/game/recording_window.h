// A window that records each message it is sent: into its own list, or into a list the test owns so
// the record outlives a window the handler deletes. A reader may copy what a message's pointer
// carries while it is alive; the named text messages keep the text their first value points at.
#pragma once
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/window.h"
#include "ui/window_mgr.h"

namespace game_test {

struct WindowMessage {
    int number;
    std::array<intptr_t, 4> values;
    std::vector<std::string> carried;  // filled by the test's reader
};

inline std::vector<int> Numbers(const std::vector<WindowMessage>& messages) {
    std::vector<int> numbers;
    for (const WindowMessage& m : messages) numbers.push_back(m.number);
    return numbers;
}

class RecordingWindow : public UIWindow {
public:
    using Reader = std::function<void(WindowMessage&)>;
    explicit RecordingWindow(Reader reader = {}) : m_sink(messages), m_reader(std::move(reader)) {}
    explicit RecordingWindow(std::vector<WindowMessage>& sink, Reader reader = {})
        : m_sink(sink), m_reader(std::move(reader)) {}
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        WindowMessage m{msg, {v1, v2, v3, v4}, {}};
        if (m_reader) m_reader(m);
        m_sink.push_back(std::move(m));
        return 0;
    }
    // Made and entered under the id, as if the window manager had opened it.
    static RecordingWindow* Open(int id, std::vector<WindowMessage>& sink, Reader reader = {}) {
        auto* window = new RecordingWindow(sink, std::move(reader));
        g_windowMgr.RegisterWindow(id, window);
        return window;
    }
    // A new recorder keeping its own list under the id, replacing any window there.
    static RecordingWindow* Register(int id, std::set<int> textMessages = {}) {
        g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(id));
        auto* window = new RecordingWindow([textMessages = std::move(textMessages)](WindowMessage& m) {
            if (textMessages.count(m.number) && m.values[0])
                m.carried.push_back(reinterpret_cast<const char*>(m.values[0]));
        });
        g_windowMgr.RegisterWindow(id, window);
        return window;
    }
    std::vector<int> Numbers() const { return game_test::Numbers(messages); }
    // The texts kept from the messages numbered msg, empty where none was carried.
    std::vector<std::string> Texts(int msg) const {
        std::vector<std::string> texts;
        for (const WindowMessage& m : messages)
            if (m.number == msg) texts.push_back(m.carried.empty() ? std::string() : m.carried.front());
        return texts;
    }
    std::vector<WindowMessage> messages;  // the own list

private:
    std::vector<WindowMessage>& m_sink;
    Reader m_reader;
};

}  // namespace game_test

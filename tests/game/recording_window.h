// A window that writes each message it is sent into a list the test owns, so the list outlives a
// window the handler deletes; a test may copy what a message's pointer carries while it is alive.
#pragma once
#include <array>
#include <functional>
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

class RecordingWindow : public UIWindow {
public:
    using Reader = std::function<void(WindowMessage&)>;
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

private:
    std::vector<WindowMessage>& m_sink;
    Reader m_reader;
};

inline std::vector<int> Numbers(const std::vector<WindowMessage>& messages) {
    std::vector<int> numbers;
    for (const WindowMessage& m : messages) numbers.push_back(m.number);
    return numbers;
}

}  // namespace game_test

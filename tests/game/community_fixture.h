// The party, guild and friend handlers' stage: the chat pump with windows that record the window
// messages they are sent, put in place of any window id.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "core/msg_string_table.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace game_test {

class RecordingWnd : public UIWindow {
public:
    struct Msg {
        int msg;
        std::array<intptr_t, 4> values;
        std::string text;  // a copy of the argument textArg names, when set
    };
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        const std::array<intptr_t, 4> values{v1, v2, v3, v4};
        const char* text = textArg >= 0 ? reinterpret_cast<const char*>(values[size_t(textArg)]) : nullptr;
        msgs.push_back({msg, values, text ? text : ""});
        return 0;
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const Msg& m : msgs) numbers.push_back(m.msg);
        return numbers;
    }
    std::vector<Msg> msgs;
    int textArg = -1;
};

class CommunityPump : public ChatPump {
protected:
    static std::string M(int n) { return GetMsgStr(n); }
    // A recording window under the id, as if it were open.
    RecordingWnd* Open(int id, int textArg = -1) {
        auto* window = new RecordingWnd;
        window->textArg = textArg;
        g_windowMgr.RegisterWindow(id, window);
        return window;
    }
    static bool IsOpen(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    // The lines shown, as {text, colour, kind}.
    std::vector<ShownLine> LinesOf(std::vector<std::pair<std::string, uint32_t>> texts, intptr_t kind) {
        std::vector<ShownLine> lines;
        for (const auto& [text, colour] : texts) lines.push_back({text, colour, kind, ""});
        return lines;
    }
    bool Sent(int modeMsg) const {
        for (int n : ModeMessages())
            if (n == modeMsg) return true;
        return false;
    }
};

}  // namespace game_test

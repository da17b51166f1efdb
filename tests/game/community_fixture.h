// The party, guild and friend handlers' stage: the chat pump with windows that record the window
// messages they are sent, put in place of any window id.
#pragma once
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "core/msg_string_table.h"
#include "recording_window.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace game_test {

class CommunityPump : public ChatPump {
protected:
    static std::string M(int n) { return GetMsgStr(n); }
    // A recording window under the id, as if it were open.
    // With textArg set, each message keeps the text that value points at.
    static RecordingWindow* Open(int id, int textArg = -1) {
        return RecordingWindow::Register(
            id, textArg >= 0 ? RecordingWindow::TextOfValue(size_t(textArg)) : RecordingWindow::Reader{});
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

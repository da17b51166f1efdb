// The chat handlers' stage: a chat window that keeps every line it is given (text, colour, kind, the
// extra text and whether it came as the second copy), over the packet pump.
#pragma once
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "packet_pump.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_windows.h"

namespace game_test {

// Puts a recording window in place of the chat window, so tests can compare the lines that packet
// handlers show. RecordingChatWnd keeps each line message as a ShownLine and then lets the real
// window handle it; ChatPump registers that window and gives the player an account and a name
// before a test pumps anything.
struct ShownLine {
    std::string text;
    uint32_t colour;
    intptr_t kind;
    std::string extra;
    bool second = false;
    bool operator==(const ShownLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownLine& l) {
    // The stream is set back to decimal after the colour, or the kind and whatever is printed next
    // would come out in hex.
    return out << '{' << l.text << ", 0x" << std::hex << l.colour << std::dec << ", " << l.kind << ", "
               << l.extra << (l.second ? ", second" : "") << '}';
}

class RecordingChatWnd : public UINewChatWnd {
public:
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        constexpr int kLineMsg = 37, kSecondLineMsg = 115;
        if (msg == kLineMsg || msg == kSecondLineMsg) {
            // Texts travel as pointers inside integers and are copied here, so a record outlives
            // the sender's buffer. The extra text may be null and is then kept as empty; the line
            // text itself must not be null.
            const char* extra = reinterpret_cast<const char*>(v4);
            lines.push_back({reinterpret_cast<const char*>(v1), uint32_t(v2), v3, extra ? extra : "",
                             msg == kSecondLineMsg});
        }
        return UINewChatWnd::SendMsg(sender, msg, v1, v2, v3, v4);
    }
    std::vector<ShownLine> lines;
};

class ChatPump : public PacketPump {
protected:
    static constexpr uint32_t kAccountId = 2000001;
    static constexpr const char* kOwnName = "Tamsin";

    void SetUp() override {
        PacketPump::SetUp();
        g_clientContext.PlayerStatus().m_accountId = kAccountId;
        g_clientContext.PlayerName().SetPlayerName(kOwnName);
        // The window already under this id goes before the recorder takes the id.
        g_windowMgr.DestroyWindowNow(g_windowMgr.GetWindow(kChatWnd));
        m_chat = new RecordingChatWnd;
        g_windowMgr.RegisterWindow(kChatWnd, m_chat);
    }
    std::vector<ShownLine>& Lines() { return m_chat->lines; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ShownLine& line : m_chat->lines) texts.push_back(line.text);
        return texts;
    }

    static constexpr int kChatWnd = window_ids::kChatWnd;
    // A plain pointer that the fixture never deletes; Lines and Texts work only while this window
    // exists.
    RecordingChatWnd* m_chat = nullptr;
};

}  // namespace game_test

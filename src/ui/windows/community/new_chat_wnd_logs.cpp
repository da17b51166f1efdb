// The chat logs: each tab's and sub-window's shown lines in a new file under "Chat".
#include <cstdio>
#include <string>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "core/shown_path.h"
#include "platform/fs.h"
#include "ui/check_file_name.h"
#include "ui/controls/chat_his_box.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/sub_chat_his_wnd.h"

namespace {

constexpr uint32_t kSavedColour = 0x00FF00, kFailedColour = 0x0000FF;

// "Chat_<name>.txt", or the first "Chat_<name>_<nnn>.txt" not there yet. The name cannot leave the
// folder: separators and the other characters a file name cannot hold become '_'.
std::string FreeLogName(const std::string& folder, std::string name) {
    CheckFileName(name);
    const std::string stem = folder + "\\Chat_" + name;
    std::string path = stem + ".txt";
    for (int i = 1; platform::fs::Exists(path); ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "_%03d", i);
        path = stem + number + ".txt";
    }
    return path;
}

void ChatLine(const std::string& line, uint32_t colour) {
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, line.c_str(), colour, 0, 0);
}

// Whatever failed, the player learns that the logs were not saved and why.
void TellNotSaved(const std::string& gameFolder, const std::string& folder, const std::string& reason) {
    ChatLine("The chat logs could not be saved in " + ShownPath(folder, gameFolder) + ": " + reason,
             kFailedColour);
}

// False when the file could not be written, which is then told.
bool SaveLog(const std::string& gameFolder, const std::string& folder, const std::string& name,
             const UIChatHisBox& box) {
    const std::string path = FreeLogName(folder, name);
    std::string reason;
    if (!box.SaveToFile(path.c_str(), &reason)) {
        TellNotSaved(gameFolder, folder, reason);
        return false;
    }
    ChatLine(ShownPath(path, gameFolder) + " is Saved.", kSavedColour);
    return true;
}

}  // namespace

// A tab without an entry takes the name before it; a docked tab without a name is not saved. The
// first log that cannot be written ends the save: the others would fail for the same reason.
void UINewChatWnd::SaveChatLogs() {
    const std::string folder = m_logFolder + "\\Chat";
    std::string reason;
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder, &reason))
        return TellNotSaved(m_logFolder, folder, reason);
    CChatLayout& layout = g_clientContext.ChatLayout();
    std::string name;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (const ChatTabInfo* tab = layout.Find(true, int(i))) name = tab->name;
        if (!name.empty() && !SaveLog(m_logFolder, folder, name, *m_boxes[i])) return;
    }
    for (const auto& [index, window] : g_windowMgr.m_subChatWnds)
        if (const auto* sub = dynamic_cast<const UISubChatHisWnd*>(window); sub && sub->m_box)
            if (!SaveLog(m_logFolder, folder, sub->m_name, *sub->m_box)) return;
}

// The guild information page: its making, messages, relation menu and the master's buttons.
#include "ui/windows/community/guild_info_manage_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/guild_info.h"
#include "res/resource_cache.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kInfoEmblemButtonId = 237, kInfoDisbandButtonId = 407;
// Stored as the menu entry's value; PickMenu compares this value, not the entry's place.
constexpr int kInfoPickDelete = 27;

}  // namespace

UIGuildInfoManageWnd::UIGuildInfoManageWnd() {
    m_guildId = Guild().m_guildId;
    m_emblemVersion = Guild().m_emblemId;
}

void UIGuildInfoManageWnd::OnCreate(int, int) {
    MakeTabs();
    m_selectedAlly = m_selectedHostile = -1;
    CGuildInfo& guild = Guild();
    if (guild.m_masterName.empty()) g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    // The relations come with the basic information: the handlers that add one wait for this ask.
    guild.m_relationListAsked = 1;
    g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 0, 0, 0, 0);
    guild.m_memberListAsked = 1;
    g_uiMode.SendModeMsg(mode_msgs::kGuildPageRequest, 1, 0, 0, 0);
    // The name is made from guild id and emblem version, so a new version can name a file that is
    // not there yet, and the emblem is then requested.
    m_emblemFileName = g_clientContext.ResourceNames().MakeEmblemFileName(m_guildId, m_emblemVersion);
    if (!CResourceCache::GetInstance().IsExist(m_emblemFileName.c_str()))
        g_uiMode.SendModeMsg(mode_msgs::kRequestEmblem, m_guildId, 0, 0, 0);
    // Both buttons are made at 0, 0 because their final place depends on their own size, which
    // PlaceMasterButtons reads afterwards.
    m_emblemButton = AddBitmapButton(this, "유저인터페이스\\btn_edit", kInfoEmblemButtonId, 0, 0);
    m_disbandButton = AddBitmapButton(this, "유저인터페이스\\btn_disBand", kInfoDisbandButtonId, 0, 0);
    PlaceMasterButtons();
}

// Hides the buttons by moving them outside the window instead of deleting them, so a refresh can
// bring them back when m_isMaster changes.
void UIGuildInfoManageWnd::PlaceMasterButtons() {
    // Covers a refresh that comes before OnCreate has made the buttons.
    if (!m_emblemButton || !m_disbandButton) return;
    if (Guild().m_isMaster) {
        // Aligned to the right edge: in a window 400 wide, a button 40 wide lands at 400 - 40 - 8
        // = 352.
        m_emblemButton->Move(m_w - m_emblemButton->m_w - 8, 69);
        m_disbandButton->Move(m_w - m_disbandButton->m_w - 15, m_h - m_disbandButton->m_h - 5);
    } else {
        m_emblemButton->Move(-200, -200);
        m_disbandButton->Move(-200, -200);
    }
}

// Turns the click into a kind and a row. The limits keep the row within 0 to 2: for allies, y 158
// gives 1 / 16 = 0 and y 204 gives 47 / 16 = 2, and the hostile box works out the same.
void UIGuildInfoManageWnd::OnRBtnUp(int x, int y) {
    if (x <= 200 || x >= 288) return;
    int32_t kind, row;
    if (y >= 158 && y <= 204) {
        kind = 0, row = (y - kAllyTop) / kRowHeight;
    } else if (y >= 232 && y <= 278) {
        kind = 1, row = (y - kHostileTop) / kRowHeight;
    } else {
        return;
    }
    // Clearing both first keeps at most one of them set, which is how PickMenu tells the kind.
    m_selectedAlly = m_selectedHostile = -1;
    const int count = Guild().CountRelations(kind);
    if (count > 0) {
        (kind == 0 ? m_selectedAlly : m_selectedHostile) = row;
        // A click below the last guild keeps its row but opens no menu; DrawRelations never
        // reaches that row, so nothing is highlighted either.
        if (row < count) SendMsg(this, kCtlMemberListRight, 0, 0, 0, 0);
    }
    Invalidate();
}

// Only the master gets an entry. For others m_menu stays empty, and PickMenu's size check then
// refuses every index.
void UIGuildInfoManageWnd::OpenMenu() {
    m_menu.clear();
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    if (Guild().m_isMaster) m_menu.push_back({GetMsgStr(msg_texts::kDeleteText), kInfoPickDelete});
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menu, window_ids::kGuildInfoManageWnd, mouse.x, mouse.y);
}

void UIGuildInfoManageWnd::PickMenu(int index) {
    if (index < 0 || size_t(index) >= m_menu.size() || m_menu[size_t(index)].value != kInfoPickDelete) return;
    const int32_t kind = m_selectedAlly >= 0 ? 0 : m_selectedHostile >= 0 ? 1 : -1;
    if (kind < 0) return;
    const int32_t row = kind == 0 ? m_selectedAlly : m_selectedHostile;
    int seen = 0;
    // Finds the selected row by counting entries of its kind, as DrawRelations does: with a
    // hostile guild first and two allies after it, ally row 1 is the third entry.
    for (const GuildRelationInfo& relation : Guild().m_relations) {
        if (relation.m_relation != kind) continue;
        if (seen == row) {
            // An entry without a guild id cannot be named to the server, so nothing is sent for
            // it.
            if (relation.m_guildId != 0)
                g_uiMode.SendModeMsg(mode_msgs::kDropGuildRelation, relation.m_guildId, kind, 0, 0);
            return;
        }
        if (++seen == kRowsShown) return;
    }
}

void UIGuildInfoManageWnd::OpenEmblemPicker() {
    g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    ListEmblemFiles();
    if (m_emblemFiles.empty()) return;
    // Keeps the order of m_emblemFiles, because UploadEmblem uses the picked row as an index into
    // that list.
    const std::vector<std::string> rows(m_emblemFiles.begin(), m_emblemFiles.end());
    // 16 pixels a file, capped at ten rows: 4 files give 64, 12 files give 160.
    OpenPopup(rows, 160, std::min(16 * int(rows.size()), 160), m_w - 163, 86);
}

void UIGuildInfoManageWnd::UploadEmblem(int row) {
    if (row < 0 || size_t(row) >= m_emblemFiles.size()) return;
    // A file that cannot be read, has the wrong size or is too large once packed ends the upload
    // here, with no message sent.
    if (!PrepareEmblem(*std::next(m_emblemFiles.begin(), row))) return;
    // The message carries a bare pointer into m_emblemData. It holds until the next PrepareEmblem
    // call, which clears or replaces that buffer.
    g_uiMode.SendModeMsg(mode_msgs::kUploadEmblem, reinterpret_cast<intptr_t>(m_emblemData.data()),
                         intptr_t(m_emblemData.size()), m_guildId, 0);
    g_uiMode.SendModeMsg(mode_msgs::kRequestEmblem, m_guildId, 0, 0, 0);
}

int UIGuildInfoManageWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                  intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton)
                g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
            else if (val1 == kInfoEmblemButtonId)
                OpenEmblemPicker();
            else if (val1 == kInfoDisbandButtonId)
                g_windowMgr.MakeWindow(window_ids::kCreateGuildWnd2);  // the disband form
            // Ends every command here, known or not, so the base class never sees one from this
            // page.
            return 0;
        case kCtlComboPick: UploadEmblem(int(val1)); return 0;
        case kCtlImageMenuPick: PickMenu(int(val1)); return 0;
        case kCtlMemberListRight: OpenMenu(); return 0;
        case kMsgRefresh:
            // Id and version are read again before the name is made from them; the other order
            // would leave the page on the former emblem.
            m_guildId = Guild().m_guildId;
            m_emblemVersion = Guild().m_emblemId;
            m_emblemFileName = g_clientContext.ResourceNames().MakeEmblemFileName(m_guildId, m_emblemVersion);
            PlaceMasterButtons();
            InvalidateAll();
            return 0;
        default: return UIGuildWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

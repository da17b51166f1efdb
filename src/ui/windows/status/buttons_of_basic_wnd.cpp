// The basic information window's button strip: its buttons, their flow and what each click opens.
#include "ui/windows/status/buttons_of_basic_wnd.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "data/guild_info.h"
#include "render/dc.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Creates one picture button per table row, flows the buttons over the width and turns a click
// into opening or closing a window. A click arrives as a command with the button's id; RunButton
// finds the row, asks whether playback allows it, then toggles the window or takes one of the
// special paths. Hover messages only change the colour with which DrawToScreen puts the buttons on
// the screen. The refresh message runs Layout again, which picks up a changed battle field option.
constexpr int kBasicButtonsHover = 230, kBasicButtonsFadeAlpha = 128, kBasicButtonsOff = -100;

// Replay option bytes: windows at all, then the equipment, item, skill and party windows.
constexpr int kReplayWindows = 0, kReplayEquip = 1, kReplayItem = 2, kReplaySkill = 3, kReplayParty = 5;

struct BasicButton {
    int id;
    const char* folder;
    const char* name;
    int window;      // what a click toggles
    int replayByte;  // during playback: -1 always allowed, -2 never, else the option byte it needs
};
constexpr char kBasicFolder[] = "유저인터페이스\\basic_interface\\";
// The rows stand in the order of the Button enum. RunButton reads a row's position as that enum
// and OnCreate stores the buttons by the same index, so moving or adding a row means changing the
// enum too.
constexpr BasicButton kBasicButtons[UIButtonsOfBasicWnd::kButtonCount] = {
    {151, kBasicFolder, "info", window_ids::kEquipWnd, kReplayEquip},
    {155, kBasicFolder, "skill", window_ids::kSkillListWnd, kReplaySkill},
    {153, kBasicFolder, "item", window_ids::kItemWnd, kReplayItem},
    {178, kBasicFolder, "map", window_ids::kWorldMapWnd, -1},
    {158, kBasicFolder, "party", window_ids::kFriendsWnd, kReplayParty},
    {332, kBasicFolder, "guild", window_ids::kGuildWnd, -2},
    {320, kBasicFolder, "quest", window_ids::kNewQuestWnd, -1},
    {152, kBasicFolder, "option", window_ids::kEscOptionWnd, -2},
    {338, "유저인터페이스\\basic_interface\\booking", "", window_ids::kSeekPartyListWnd, -2},
    {335, "유저인터페이스\\basic_interface\\btn_battle_field", "", window_ids::kEntryQueueWnd, -2},
    {357, "유저인터페이스\\replay_interface\\rec", "", window_ids::kReplayRecControlWnd, -2},
    {388, "유저인터페이스\\navigation_interface\\btn_Navigation", "", window_ids::kNavigationWnd, -2},
};

bool BattleFieldShown() { return g_clientContext.Options().m_bShowBattleFieldIcon != 0; }

const BasicButton* FindBasicButton(int id) {
    const auto it = std::find_if(std::begin(kBasicButtons), std::end(kBasicButtons),
                                 [id](const BasicButton& button) { return button.id == id; });
    return it == std::end(kBasicButtons) ? nullptr : it;
}

// During playback a skill click needs option bytes 0 and 3 both set, a map click only byte 0, and
// an option click is refused outright. Outside playback nothing is checked.
bool AllowedInReplay(const BasicButton& button) {
    if (!g_uiReplay.IsReplayPlayback()) return true;
    if (button.replayByte == -2 || g_uiReplay.ReplayOptionByte(kReplayWindows) == 0) return false;
    return button.replayByte == -1 || g_uiReplay.ReplayOptionByte(button.replayByte) != 0;
}

}  // namespace

void UIButtonsOfBasicWnd::OnCreate(int, int) {
    // One time for the strip and its buttons, so their fades start together.
    const uint32_t now = g_uiInput.Now();
    for (int i = 0; i < kButtonCount; ++i) {
        const BasicButton& look = kBasicButtons[i];
        // Rows with an empty name carry the file stem in folder: the booking row becomes
        // booking1.bmp, booking2.bmp and booking3.bmp.
        const std::string base = std::string(look.folder) + look.name;
        const bool navigation = i == kNavigation;
        const char* const suffixes[3] = {navigation ? "_a.bmp" : "1.bmp", navigation ? "_b.bmp" : "2.bmp",
                                         navigation ? "_c.bmp" : "3.bmp"};
        UIBitmapButton* button = AddButtonWithLooks(
            this, {base + suffixes[0], base + suffixes[1], base + suffixes[2], ""}, look.id, 0, 0);
        button->m_alphaTarget = kBasicButtonsFadeAlpha;
        button->m_fadeStartTime = now;
        m_buttons[size_t(i)] = button;
    }
    // Layout uses each button pointer unchecked, so the array must be full by now.
    Layout();
    m_alphaTarget = kBasicButtonsFadeAlpha;
    m_fadeStartTime = now;
}

void UIButtonsOfBasicWnd::Layout() {
    int x = 0, y = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        UIBitmapButton* button = m_buttons[size_t(i)];
        // The hidden button is parked out of view and takes no width, so the next button gets its
        // place.
        if (i == kBattleField && !BattleFieldShown()) {
            button->Move(kBasicButtonsOff, kBasicButtonsOff);
            continue;
        }
        button->Move(x, y);
        x += button->m_w;
        // The wrap test assumes the next button is as wide as this one: at width 220 with buttons
        // 40 wide, the fifth brings x to 200, 240 does not fit, and a new row starts.
        if (m_w < x + button->m_w) {
            x = 0;
            y += button->m_h;
        }
        // The height only grows here; fewer rows later do not shrink it.
        if (m_h < y) Resize(m_w, y + button->m_h);
    }
}

void UIButtonsOfBasicWnd::DrawToScreen() const {
    for (int i = 0; i < kButtonCount; ++i) {
        UIBitmapButton* button = m_buttons[size_t(i)];
        if (!button || !button->m_dc || (i == kBattleField && !BattleFieldShown())) continue;
        int x = 0, y = 0;
        button->ClientToScreen(&x, &y);
        button->m_dc->DrawToScreen(x, y, button->m_w, button->m_h, m_buttonColour);
    }
}

void UIButtonsOfBasicWnd::RunButton(int id) {
    const BasicButton* button = FindBasicButton(id);
    if (!button || !AllowedInReplay(*button)) return;
    UIWindowMgr& windows = g_windowMgr;
    switch (button - kBasicButtons) {
        case kGuild:
            windows.ToggleWindow(g_guildInfoObject.Object().m_guildId >= 1 ? window_ids::kGuildWnd
                                                                           : window_ids::kGuildHelperWnd);
            return;
        case kBattleField:
            // A queue hook that returns true takes over the click; with no hook, or on false, the
            // window toggles.
            if (!(g_uiMode.requestAppliedQueue && g_uiMode.requestAppliedQueue()))
                windows.ToggleWindow(button->window);
            return;
        case kRecording:
            if (g_uiReplay.IsReplayIdle())
                windows.ToggleWindow(button->window);
            else
                windows.ErrorMsg("REC End please", 0, 1, 0, 0, "메시지", 280, 120);
            return;
        case kNavigation:
            // An open window is told to close through its own close command instead of being
            // deleted by the manager.
            if (UIWindow* navigation = windows.GetWindow(button->window))
                navigation->SendMsg(this, kMsgCommand, kIdCloseButton, 0, 0, 0);
            else
                windows.MakeWindow(button->window);
            return;
        default: windows.ToggleWindow(button->window); return;
    }
}

int UIButtonsOfBasicWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t val2, intptr_t, intptr_t) {
    if (msg == kMsgRefresh) {
        Layout();
    } else if (msg == kMsgCommand && val1 == kBasicButtonsHover) {
        // Tested before the general command branch because both come as kMsgCommand, and 230 is no
        // button's id.
        m_buttonColour = val2 ? kOpaque : kTranslucent;
    } else if (msg == kMsgCommand) {
        RunButton(int(val1));
    }
    return 0;
}

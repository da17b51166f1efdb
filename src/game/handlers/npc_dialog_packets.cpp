// An NPC's talk: its lines, the next and close buttons, the menu, the number input, the warp list,
// the saved warp point and the illustration.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "context/window_ids.h"
#include "core/charset_codes.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/npc_menu_entries.h"
#include "game/handlers/npc_windows.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/choose_msgs.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/dialogs/say_dialog_msgs.h"

namespace hc = handler_chat;
namespace nw = npc_windows;

namespace {

// Drives the windows of an NPC's talk from the server's packets. The text, next and menu handlers
// mark the mode as busy through m_uiBusyA, and the text and next handlers also record which NPC is
// talking. The close packet undoes this only once the say window is gone. Windows are reached by
// id through the window manager, and messages go through npc_windows::Send, which ignores a null
// window, so a handler need not stop when one could not be made.
constexpr size_t kTextBuffer = 2052, kMenuBuffer = 2048, kWarpNameBytes = 16;
constexpr int kPrefixService = 10;
constexpr uint16_t kPrefixLanguage = 31;

// The text from at to the packet's end as the window's buffer holds it: cut to leave room for the
// terminating zero.
std::string BufferedText(CGameMode::Packet p, size_t at, size_t buffer) {
    std::string text = TextAt(p, at, p.size());
    // A 2048-byte buffer holds 2047 characters and the terminating zero.
    if (text.size() > buffer - 1) text.resize(buffer - 1);
    return text;
}

}  // namespace

std::vector<std::string> SplitMenuEntries(std::string_view menu) {
    std::vector<std::string> entries;
    while (!menu.empty()) {
        const size_t end = menu.find(':');
        // "Buy::Sell:" gives Buy and Sell: the second colon stands at 0 of what is left and adds
        // nothing, and the last one leaves an empty rest that ends the loop. Without a colon,
        // substr takes all that remains.
        if (end != 0) entries.emplace_back(menu.substr(0, end));
        menu = end == std::string_view::npos ? std::string_view{} : menu.substr(end + 1);
    }
    return entries;
}

void OnNpcDialogText(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Menus().m_uiBusyA = 1;
    mode.Menus().m_talkingNpcId = U32At(p, 4);
    std::string text = TextAt(p, 8, p.size());
    if (g_serviceSettings.serviceType == kPrefixService) {
        char prefix[8];
        // The mask keeps the charset to two hex digits, so 0xA1 gives "|a1": three characters and
        // the zero, which fit the array.
        std::snprintf(prefix, sizeof prefix, "|%02x", LangIdToCharset(kPrefixLanguage) & 0xFF);
        text = prefix + text;
    }
    // The prefix counts against the buffer: the text is cut after it is put in front.
    if (text.size() > kTextBuffer - 1) text.resize(kTextBuffer - 1);
    if (UIWindow* say = ctx.windows.MakeWindow(window_ids::kSayDialogWnd))
        SendSayText(*say, text.c_str(), mode.Menus().m_talkingNpcId);
}

void OnNpcDialogNext(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Menus().m_uiBusyA = 1;
    mode.Menus().m_talkingNpcId = U32At(p, 2);
    nw::Send(ctx.windows.MakeWindow(window_ids::kSayDialogWnd), MsgNo(SayDialogMsg::kNextPage));
}

void OnNpcDialogClose(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // While the say window is open it is only told to drop its answer button and close the page;
    // the busy flag and the NPC id stay untouched. The cleanup below runs only when that window
    // does not exist.
    if (UIWindow* say = ctx.windows.GetWindow(window_ids::kSayDialogWnd)) {
        nw::Send(say, MsgNo(SayDialogMsg::kRemoveAnswer));
        nw::Send(say, MsgNo(SayDialogMsg::kClosePage));
        return;
    }
    mode.Menus().m_uiBusyA = 0;
    mode.Menus().m_talkingNpcId = U32At(p, 2);
    // The say window is already known to be missing here, so the loop matters for the choice and
    // side windows, which can outlast it.
    for (int id : {window_ids::kSayDialogWnd, window_ids::kChooseWnd, window_ids::kNpcSideWnd})
        ctx.windows.DeleteWindow(id);
}

void OnNpcDialogMenu(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Menus().m_uiBusyA = 1;
    const std::string menu = BufferedText(p, 8, kMenuBuffer);
    // The old window goes first, so the entries are added to a fresh list and not to those of the
    // previous menu.
    ctx.windows.DeleteWindow(window_ids::kChooseWnd);
    UIWindow* choose = ctx.windows.MakeWindow(window_ids::kChooseWnd);
    if (choose)
        for (const std::string& entry : SplitMenuEntries(menu)) SendChoiceEntry(*choose, entry.c_str());
    nw::Send(choose, MsgNo(NpcWindowMsg::kSetNpc), U32At(p, 4));
    // GetWindow, not MakeWindow: a menu without a preceding text must not open an empty say
    // window.
    nw::Send(ctx.windows.GetWindow(window_ids::kSayDialogWnd), MsgNo(SayDialogMsg::kRemoveAnswer));
}

void OnWarpList(HandlerContext& ctx, Packet p) {
    ctx.windows.DeleteWindow(window_ids::kChooseWarpWnd);
    UIWindow* warp = ctx.windows.MakeWindow(window_ids::kChooseWarpWnd);
    nw::Send(warp, MsgNo(ChooseWarpMsg::kSetSkill), U16At(p, 2));
    // Four names of 16 bytes each, the last from 52 to 67. Unused places are empty and skipped.
    for (size_t at : {4, 20, 36, 52}) {
        const std::string name = TextAt(p, at, kWarpNameBytes);
        if (warp && !name.empty()) SendChoiceEntry(*warp, name.c_str());
    }
    // Added after the names, so it is the last entry, and the only one when all four names are
    // empty.
    if (warp) SendChoiceEntry(*warp, "cancel");
}

void OnWarpPointSaved(HandlerContext& ctx, Packet p) {
    int message = 0;
    // Red stands for the two failures; case 0 replaces it, and an unknown answer returns before
    // anything is printed.
    uint32_t colour = 255;
    switch (U8At(p, 2)) {
        case 0: message = 217, colour = 0xFFFF00; break;
        case 1: message = 214; break;
        case 2: message = 216; break;
        default: return;
    }
    hc::Line(ctx, GetMsgStr(message), colour);
    hc::SecondLine(ctx, GetMsgStr(message), colour);
}

void OnNpcNumberInput(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t npcId = U32At(p, 2);
    // No input window opens for an NPC that the mode does not know as an actor.
    if (!mode.FindActor(npcId)) return;
    nw::Send(ctx.windows.MakeWindow(window_ids::kNpcEditDialogWnd), MsgNo(NpcWindowMsg::kSetNpc), npcId);
}

// The illustration of 0x145 and 0x1b3, whose names are 16 and 64 bytes.
void ShowNpcImage(HandlerContext& ctx, Packet p, size_t nameBytes) {
    CGameMode& mode = ctx.mode;
    // The name only names a picture for the mode to look up among the data files.
    const std::string name = TextAt(p, 2, nameBytes);
    // The position follows the name directly: byte 18 for the 16-byte name, byte 66 for the
    // 64-byte one.
    const uint8_t position = U8At(p, 2 + nameBytes);
    // The byte is unsigned, so 255 has to be turned into -1 by hand; other positions pass
    // unchanged.
    mode.SendText(mode_msgs::kShowIllustration, name.c_str(), position == 255 ? -1 : position, 0, 0);
}

void OnShowImage(HandlerContext& ctx, Packet p) { ShowNpcImage(ctx, p, 16); }

void OnShowImage1B3(HandlerContext& ctx, Packet p) { ShowNpcImage(ctx, p, 64); }

PacketRows NpcDialogPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0b4, OnNpcDialogText},  {0x0b5, OnNpcDialogNext}, {0x0b6, OnNpcDialogClose},
        {0x0b7, OnNpcDialogMenu},  {0x11c, OnWarpList},      {0x11e, OnWarpPointSaved},
        {0x142, OnNpcNumberInput}, {0x145, OnShowImage},     {0x1b3, OnShowImage1B3},
    };
    return kRows;
}

// The prompts to pick an actor for a special action, the shout's name, and the results of taming,
// collecting, item merging, a refused hand-over and an NPC talk cleared.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_chat.h"
#include "game/mode_targeting.h"
#include "game/request_sender.h"
#include "net/packet_fields.h"
#include "net/packet_length_table.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/say_dialog_msgs.h"
#include "ui/windows/dialogs/slot_machine_msgs.h"
#include "ui/windows/items/merge_item_msgs.h"

namespace {

// Handles server packets that either ask the player to pick an actor or report how an action
// ended. The prompts differ only in the skill id and range they hand to SetTargetPrompt, which
// leaves them in the mode's targeting state for the later pick. Results go to the chat or to a
// window that is looked up, so a result for a window that is not there is dropped. Only the merge
// list makes its window, and the merge result closes it again.
constexpr int kPromptTargetingMode = 2;
constexpr intptr_t kWheelWon = 7, kWheelLost = 3;
constexpr uint32_t kRefusalColour = 255, kMergedColour = 0x64FFFF;
constexpr uint16_t kMergeCloseRequest = 0x974;
constexpr size_t kShoutNameField = 24, kMergeListHeader = 4;

// The wheel of the taming or collection window stops on the won or the lost frame.
void StopWheel(UIWindow* window, uint8_t result) {
    // Any result other than 0 counts as won, so 1 and 2 both stop the wheel on frame 7.
    if (window)
        window->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 1, result ? kWheelWon : kWheelLost, 0, 0);
}

}  // namespace

// Target prompts and result notices (handlers/target_prompt_and_result_packets.cpp).
void SetTargetPrompt(HandlerContext& ctx, uint32_t skillId, uint32_t attackRange) {
    CGameMode& mode = ctx.mode;
    mode.Targeting().m_targetSkillId = skillId;
    mode.Targeting().m_targetSkillExtra = attackRange;
    // Cleared so that the level of an earlier pick does not carry over into this prompt.
    mode.Targeting().m_targetSkillLevel = 0;
    mode.Targeting().m_targetMode = kPromptTargetingMode;
}

// What each prompt asks to be done to the picked actor: its pending skill and range in cells.
void OnTargetPrompt19E(HandlerContext& ctx, Packet) { SetTargetPrompt(ctx, 10000, 5); }
void OnTargetPrompt1E4(HandlerContext& ctx, Packet) { SetTargetPrompt(ctx, 20000, 5); }
void OnTargetPrompt1F8(HandlerContext& ctx, Packet) { SetTargetPrompt(ctx, 20001, 5); }
void OnTargetPrompt8B4(HandlerContext& ctx, Packet) { SetTargetPrompt(ctx, 40000, 1); }

// A full-width name keeps its terminator for the shout that reads it.
static_assert(sizeof(ModeChat::m_shoutName) > kShoutNameField);

void OnShoutNameText(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const std::string name = TextAt(p, 2, kShoutNameField);
    // The whole buffer is zeroed first because string::copy writes no terminator. Without this, a
    // name of three letters after one of six would keep the last three letters of the old name.
    std::memset(mode.Chat().m_shoutName, 0, sizeof mode.Chat().m_shoutName);
    // Copies at most 24 characters, which leaves at least one zero byte behind the name.
    name.copy(mode.Chat().m_shoutName, kShoutNameField);
}

void OnPetTamingResult(HandlerContext& ctx, Packet p) {
    StopWheel(ctx.windows.GetWindow(window_ids::kPetTamingDeceiveWnd), U8At(p, 2));
}

void OnCollectionResult(HandlerContext& ctx, Packet p) {
    StopWheel(ctx.windows.GetWindow(window_ids::kCollectionSystemWnd), U8At(p, 2));
}

void OnItemHandOverRefused(HandlerContext& ctx, Packet) {
    handler_chat::Line(ctx, GetMsgStr(msg_texts::kHandOverRefusedMsg), kRefusalColour);
}

void OnNpcDialogClear(HandlerContext& ctx, Packet) {
    // The clear is for a talk that is already open; the window is not made just to be emptied.
    if (UIWindow* talk = ctx.windows.GetWindow(window_ids::kSayDialogWnd))
        talk->SendMsg(nullptr, MsgNo(SayDialogMsg::kClear), 0, 0, 0, 0);
}

void OnMergeItemList(HandlerContext& ctx, Packet p) {
    // Each record is a two-byte index after the four-byte header, so a packet of 10 bytes holds
    // (10 - 4) / 2 = 3 of them.
    const size_t count = RecordCount(p, kMergeListHeader, 2);
    // With nothing to merge no window is opened, and the server is sent the close request at once.
    if (count == 0) {
        // The table's length is signed, and a negative one would become a huge size when cast.
        // Raising it to at least 2 leaves room for the packet id: -1 gives 2.
        const int length = GetPacketLengthTable().GetLength(kMergeCloseRequest).second;
        PacketBuilder request(kMergeCloseRequest, static_cast<size_t>(std::max(length, 2)));
        SendRequest(request);
        return;
    }
    std::vector<uint16_t> indexes(count);
    // The indexes are read from offsets 4, 6, 8 and so on, and keep the packet's order.
    for (size_t i = 0; i < count; ++i) indexes[i] = U16At(p, kMergeListHeader + 2 * i);
    if (UIWindow* merge = ctx.windows.MakeWindow(window_ids::kMergeItemWnd)) SendMergeOffer(*merge, indexes);
}

void OnMergeItemResult(HandlerContext& ctx, Packet p) {
    // The result lies behind the two values at 2 and 4, which are passed on only when the merge
    // succeeded.
    const uint8_t result = U8At(p, 6);
    if (result == 0) {
        handler_chat::Line(ctx, GetMsgStr(msg_texts::kMergedMsgText), kMergedColour);
        if (UIWindow* merge = ctx.windows.GetWindow(window_ids::kMergeItemWnd))
            merge->SendMsg(nullptr, MsgNo(MergeItemMsg::kMerged), U16At(p, 2), U16At(p, 4), 0, 0);
    } else if (result == 1 || result == 2) {
        // Codes 1 and 2 each have their own line; a higher code writes nothing and only closes the
        // window.
        handler_chat::Line(ctx,
                           GetMsgStr(result == 1 ? msg_texts::kMergeOneKindMsg : msg_texts::kMergeTooManyMsg),
                           kRefusalColour);
    }
    // Comes last because the merged message above still needs the window, and runs for each
    // result, refusals included.
    ctx.windows.DeleteWindow(window_ids::kMergeItemWnd);
}

PacketRows TargetPromptAndResultPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x19e, OnTargetPrompt19E},  {0x1a0, OnPetTamingResult},     {0x1e4, OnTargetPrompt1E4},
        {0x1e6, OnShoutNameText},    {0x1f8, OnTargetPrompt1F8},     {0x8b4, OnTargetPrompt8B4},
        {0x8b6, OnCollectionResult}, {0x8ce, OnItemHandOverRefused}, {0x8d6, OnNpcDialogClear},
        {0x96d, OnMergeItemList},    {0x96f, OnMergeItemResult},
    };
    return kRows;
}

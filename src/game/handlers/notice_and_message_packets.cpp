// Texts for the player: coloured announcements, item-obtained notices, the hunting list, message-table
// entries with their arguments, coloured and kinded chat, experience gains, manner points, divorce,
// refusals, the quit answer, boss hints and books.
#include <algorithm>
#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/file.h"
#include "core/language_bridge.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/book_msgs.h"

namespace hc = handler_chat;

namespace {

// Reads each packet's fields at fixed offsets and turns them into chat lines, some with an
// announcement balloon as well. BothLines and PrintedLines are the shared way out for texts that
// go to both chat outputs; other handlers write through the hc functions directly. Texts mostly
// come from the message table, with arguments from the packet put in. A few handlers do more than
// print: the quit answer ends the connection, the boss packet moves a map mark, and the book
// packet opens a window.
constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF, kRed = 255, kCyan = 0xFFFF00;
constexpr uint32_t kObtainNoticeColour = 0x62B0FF;
constexpr int kAnnouncementKind = 20, kExpKind = 17;
constexpr size_t kAnnouncementHeader = 16, kHuntingListMost = 5000, kNoticeNameBytes = 24;
// Announcement font heights the balloon can lay out; a server's value is held within them.
constexpr int kLeastFontHeight = 6, kMostFontHeight = 40;
constexpr size_t kMostMessageTexts = 3, kMessageTextCut = 259;
constexpr int kBookTextKind = 246;

// The item exists just to produce a name: only the id and the identified flag are set, so nothing
// particular to one copy of the item can show.
std::string ObtainedItemName(uint16_t id) {
    InventoryItem item;
    item.SetItemId(id);
    item.m_isIdentified = 1;
    return item.GetDisplayName();
}

// The text without the stretch from its first '#' up to its first ':' (the sender's tag).
std::string CutTag(const std::string& text) {
    const size_t hash = text.find('#');
    // A text that has no '#', or starts with one, comes back whole.
    if (hash == std::string::npos || hash == 0) return text;
    std::string kept = text.substr(0, hash);
    // The colon itself is kept, so "Bob#12:hello" becomes "Bob:hello". With no colon, everything
    // from the '#' on is dropped.
    const size_t colon = text.find(':');
    if (colon != std::string::npos && colon > 0) kept += text.substr(colon);
    return kept;
}

// Does not call hc::BringUp; a caller that wants it calls it first or uses PrintedLines.
void BothLines(HandlerContext& ctx, const std::string& text, uint32_t colour, intptr_t kind = 0) {
    hc::Line(ctx, text, colour, kind);
    hc::SecondLine(ctx, text, colour, kind);
}

void PrintedLines(HandlerContext& ctx, const std::string& text, uint32_t colour) {
    hc::BringUp(ctx);
    BothLines(ctx, text, colour);
}

// The zero-terminated texts from at, as many as wanted: a text cut by the packet's end ends there,
// and one past the end is empty.
std::vector<std::string> TextsFrom(std::span<const uint8_t> p, size_t at, size_t wanted) {
    std::vector<std::string> texts;
    while (texts.size() < wanted) {
        texts.push_back(TextAt(p, at, p.size()));
        // The extra one steps over the terminating zero: after "ab" at 6 the next text starts at
        // 9. The loop counts texts, not bytes, so it ends even when at has passed the packet's
        // end, and the result has exactly the wanted number of entries.
        at += texts.back().size() + 1;
    }
    return texts;
}

}  // namespace

void OnColorAnnouncement(HandlerContext& ctx, Packet p) {
    std::string text = hc::TextToEnd(p, kAnnouncementHeader);
    // Masking runs on the whole text, tag included, before CutTag removes the tag.
    if (g_wordFilter.ContainsForbiddenWord(text)) g_wordFilter.MaskWords(text);
    text = CutTag(text);
    // Byte 4 becomes the highest byte and byte 6 the lowest, so 255, 255, 0 gives 0xFFFF00, the
    // value of kCyan.
    const uint32_t colour = U8At(p, 4) * 65536u + U8At(p, 5) * 256u + U8At(p, 6);
    // The height is read as a signed number, so 0 or a negative value is raised to 6, and 100 is
    // lowered to 40.
    FillNoticeBalloon(ctx)->SetFontHeight(std::clamp<int>(S16At(p, 10), kLeastFontHeight, kMostFontHeight));
    ShowAnnouncement(ctx, text, colour);
    hc::BringUp(ctx);
    BothLines(ctx, text, colour, kAnnouncementKind);
}

void OnItemObtainNotice(HandlerContext& ctx, Packet p) {
    const uint8_t kind = U8At(p, 4), nameLength = U8At(p, 7);
    // r is the offset just past the name, where the source's length byte stands for kinds 0 and 1.
    const size_t r = 8 + size_t(nameLength);
    // The name, the source's length byte and the source must all lie inside the packet.
    const size_t needed = kind == 0 ? r + 3 : kind == 1 ? r + 1 + U8At(p, r) : r;
    if (p.size() < needed || (kind == 1 && p.size() < r + 1)) return;
    const std::string name = TextAt(p, 8, nameLength), item = ObtainedItemName(U16At(p, 5));
    std::string text;
    // Kind 2 has no source and uses a message with two arguments. Any kind other than 0, 1 and 2
    // takes the other branch with an empty source.
    if (kind == 2) {
        text = FormatCheckedMsg(GetMsgStr(msg_texts::kItemGotMsg), {name, item});
    } else {
        // Kind 0 steps over the length byte, since an item id has a fixed size; kind 1 uses that
        // byte as the length of the source's text.
        const std::string source = kind == 0   ? ObtainedItemName(U16At(p, r + 1))
                                   : kind == 1 ? TextAt(p, r + 1, U8At(p, r))
                                               : "";
        text = FormatCheckedMsg(GetMsgStr(msg_texts::kItemFoundFromMsg), {name, source, item});
    }
    hc::Line(ctx, text, kYellow);
    ShowAnnouncement(ctx, text, kObtainNoticeColour);
}

void OnHuntingList(HandlerContext& ctx, Packet p) {
    hc::Line(ctx, "=========== HUNTING LIST =============", 0x9BCD9B);
    hc::Line(ctx, TextAt(p, 4, kHuntingListMost), 0xCDFFCD);
    hc::Line(ctx, "========================================", 0x9BCD9B);
}

void OnMessageNumber(HandlerContext& ctx, Packet p) {
    const uint16_t n = U16At(p, 2);
    // These entries are shown in red, the rest in white. The entry is printed as it stands, with
    // no arguments put in.
    const bool warning = n == 1221 || n == 1222 || n == 1879 || n == 1880 || n == 2182;
    PrintedLines(ctx, GetMsgStr(n), warning ? kRed : kWhite);
}

void OnMessageWithTexts(HandlerContext& ctx, Packet p) {
    const char* format = GetMsgStr(U16At(p, 4));
    // The table's entry, not the packet, decides how many texts are read: two markers mean two
    // texts from byte 6 on. An entry with more than three is dropped without a line.
    const size_t markers = size_t(CountTextConversions(format));
    if (markers > kMostMessageTexts) return;
    const std::vector<std::string> texts = TextsFrom(p, 6, markers);
    // texts stays in scope until the formatting is done, so the arguments hold even if they merely
    // refer to it.
    const std::vector<MsgArg> args(texts.begin(), texts.end());
    std::string text = FormatCheckedMsg(format, args);
    // The limit is in bytes and applies to the finished text, after the arguments are put in.
    if (text.size() > kMessageTextCut) text.resize(kMessageTextCut);
    hc::Line(ctx, text, kWhite);
}

void OnMessageWithNumber(HandlerContext& ctx, Packet p) {
    const std::string text = FormatCheckedMsg(GetMsgStr(U16At(p, 2)), {S32At(p, 4)});
    // An empty result prints nothing, not a blank line.
    if (!text.empty()) hc::Line(ctx, text, kYellow);
}

void OnColorChat(HandlerContext& ctx, Packet p) {
    const uint32_t speaker = U32At(p, 4), colour = U32At(p, 8);
    // Checked before anything is shown, so a blocked speaker leaves no chat line, no speech on the
    // actor and no log entry.
    if (ctx.client.PartyFriends().IsChatBlocked(speaker)) return;
    const std::string text = hc::TextToEnd(p, 12);
    hc::Line(ctx, text, colour);
    // The speaker may be out of sight, in which case the chat line and the log entry still appear.
    // The pointer handed over is valid only while text lives, that is until this handler returns.
    if (CGameActor* actor = LookupActor(ctx, speaker))
        actor->SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
    hc::Log(ctx, text);
}

void OnKindChat(HandlerContext& ctx, Packet p) {
    // The kind is byte 4, the colour bytes 5 to 8, and the text runs from byte 9.
    const std::string text = hc::TextToEnd(p, 9);
    if (!text.empty()) hc::Line(ctx, text, U32At(p, 5), U8At(p, 4));
}

void OnExpGained(HandlerContext& ctx, Packet p) {
    // A gain that belongs to another account is ignored.
    if (U32At(p, 2) != ctx.client.PlayerStatus().m_accountId) return;
    const int32_t amount = S32At(p, 6);
    const int16_t kind = S16At(p, 10);
    // Only kinds 1 and 2 state an amount; any other kind starts from an empty text and shows just
    // the gained or lost wording.
    std::string text =
        kind == 1 || kind == 2
            ? FormatCheckedMsg(
                  GetMsgStr(kind == 1 ? msg_texts::kExpAmountText : msg_texts::kJobExpAmountText), {amount})
            : "";
    // The sign of the amount picks the wording: -50 reads as lost, while 0 counts as gained.
    text += GetMsgStr(amount < 0 ? msg_texts::kLostText : msg_texts::kGainedText);
    hc::Line(ctx, text, S16At(p, 12) == 1 ? 0xBE58BE : kYellow, kExpKind);
}

void OnMannerPointResult(HandlerContext& ctx, Packet p) {
    switch (S32At(p, 2)) {
        case 0: hc::Line(ctx, GetMsgStr(msg_texts::kMannerPointSentMsg), kCyan); break;
        case 3: hc::Line(ctx, GetMsgStr(msg_texts::kMannerRetryLaterMsg), kYellow); break;
        case 4: hc::Line(ctx, GetMsgStr(msg_texts::kMannerPlayerGoneMsg), kYellow); break;
        // Other results, such as 1 and 2, are passed over without a line.
        default: break;
    }
}

void OnMannerPointReceived(HandlerContext& ctx, Packet p) {
    // Any value but 0 in this byte shows nothing.
    if (U8At(p, 2) == 0)
        hc::Line(
            ctx,
            FormatCheckedMsg(GetMsgStr(msg_texts::kMannerPointReceivedMsg), {TextAt(p, 3, kNoticeNameBytes)}),
            kCyan);
}

void OnDivorce(HandlerContext& ctx, Packet p) {
    const std::string player = ctx.client.PlayerName().GetPlayerName();
    hc::BringUp(ctx);
    hc::Line(ctx,
             FormatCheckedMsg(GetMsgStr(msg_texts::kDivorcedMsg), {player, TextAt(p, 2, kNoticeNameBytes)}),
             kCyan);
}

void OnPlaceRefusal(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t refusal = U16At(p, 2);
    static constexpr int kMessages[] = {500, 501, 1334, 1335};
    // The refusal is the index into kMessages, so this test has to come before the lookup. Refusal
    // 0 gives message 500 and refusal 3 gives 1335.
    if (refusal >= std::size(kMessages)) return;
    // Refusal 3 alone ends the wait for a used item; the others leave m_useItemPending as it was.
    if (refusal == 3) mode.Items().m_useItemPending = 0;
    BothLines(ctx, GetMsgStr(kMessages[refusal]), refusal == 0 ? kRed : kCyan);
}

void OnQuitResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t result = U16At(p, 2);
    if (result == 0) {
        // The connection is closed before the mode is told to quit. A result other than 0 or 1
        // does nothing.
        GetConnection()->Disconnect();
        mode.SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    } else if (result == 1) {
        hc::Line(ctx, GetMsgStr(msg_texts::kCannotQuitNowMsg), kRed);
    }
}

void OnBossInfo(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The old mark is dropped before the kind is looked at, so kinds 0 and 3 and unknown ones
    // leave no mark, and only 1 and 2 set a new one.
    mode.Marks().m_bossMarkX = mode.Marks().m_bossMarkY = -1;
    const uint8_t kind = U8At(p, 2);
    const std::string name = TextAt(p, 19, p.size());
    const uint16_t hours = U16At(p, 11), minutes = U16At(p, 13);
    switch (kind) {
        case 0: PrintedLines(ctx, GetMsgStr(msg_texts::kNoBossHereMsg), kWhite); break;
        case 1:
        case 2:
            mode.Marks().m_bossMarkX = S32At(p, 3);
            mode.Marks().m_bossMarkY = S32At(p, 7);
            // Kind 1 moves the mark silently, while kind 2 also announces the boss by name.
            if (kind == 2)
                PrintedLines(ctx, FormatCheckedMsg(GetMsgStr(msg_texts::kBossOnMinimapMsg), {name}), kWhite);
            break;
        case 3:
            // Exactly 0 hours and 1 minute takes the "soon" message; 0 hours and 0 minutes still
            // goes through the one that states the time.
            PrintedLines(
                ctx,
                hours == 0 && minutes == 1
                    ? FormatCheckedMsg(GetMsgStr(msg_texts::kBossComesSoonMsg), {name})
                    : FormatCheckedMsg(GetMsgStr(msg_texts::kBossComesInMsg), {name, hours, minutes}),
                kWhite);
            break;
        default: break;
    }
}

void OnReadBook(HandlerContext& ctx, Packet p) {
    const std::string id = std::to_string(S32At(p, 2));
    CFile file;
    // The file is opened only to learn whether the book exists. Nothing is read from it here; the
    // window gets the id, not the text.
    if (!file.Open(BookTextPath(id))) {
        hc::BringUp(ctx);
        hc::Line(ctx, "책이 없습니다", kRed);
        return;
    }
    if (UIWindow* book = ctx.windows.MakeWindow(window_ids::kBookWnd))
        SendOpenBook(*book, nullptr, id.c_str(), kBookTextKind, S32At(p, 6));
}

PacketRows NoticeAndMessagePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x14a, OnMannerPointResult}, {0x14b, OnMannerPointReceived},
        {0x189, OnPlaceRefusal},      {0x18b, OnQuitResult},
        {0x205, OnDivorce},           {0x27a, OnHuntingList},
        {0x291, OnMessageNumber},     {0x293, OnBossInfo},
        {0x294, OnReadBook},          {0x2c1, OnColorChat},
        {0x2c2, OnMessageWithTexts},  {0x7e2, OnMessageWithNumber},
        {0x7f6, OnExpGained},         {0x7fd, OnItemObtainNotice},
        {0x81f, OnKindChat},          {0x1c3, OnColorAnnouncement},
    };
    return kRows;
}

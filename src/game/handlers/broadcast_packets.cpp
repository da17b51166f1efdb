// Server broadcasts: the routing prefix chooses the shown text, its colour, kind and balloon; the
// chat window gets the line twice (once for "ssss") and one of the top balloons shows it.
#include <algorithm>
#include <cctype>
#include <string>

#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/top_balloons.h"
#include "net/packet_fields.h"

namespace hc = handler_chat;

namespace {

// Reads the broadcast text, lets ChooseForm turn its first characters into a BroadcastForm, and
// then shows the result without looking at the prefix again. The form carries everything that
// differs between the cases, so a new prefix needs only a branch there. The chat lines go out
// first and the balloon after them.
constexpr size_t kBroadcastTextBytes = 1023;
constexpr uint32_t kBroadcastColour = 0xFFFF;
constexpr intptr_t kBroadcastKind = 20;

// The defaults describe a broadcast without a prefix; each branch of ChooseForm sets only what
// differs.
struct BroadcastForm {
    std::string text;
    uint32_t colour = kBroadcastColour;
    intptr_t kind = kBroadcastKind;
    std::string extra;
    bool notice = false;     // the lower balloon, not the announcement
    bool secondCopy = true;  // window-manager message 19 as well
};

std::string From(const std::string& text, size_t at) {
    // Guards substr, which throws when the start lies beyond the end, as with a text that is only
    // a prefix.
    return at < text.size() ? text.substr(at) : std::string();
}

// Six hexadecimal digits RRGGBB at the place, as 0x00BBGGRR; digits that do not parse leave 0xFFFF.
uint32_t HexColour(const std::string& text, size_t at) {
    // The digits are all checked first because stoul throws on text that is no number. The return
    // swaps red and blue: "FF8000" becomes 0x0080FF.
    uint32_t rgb = kBroadcastColour;
    if (at + 6 <= text.size() && std::all_of(text.begin() + at, text.begin() + at + 6,
                                             [](char c) { return std::isxdigit(uint8_t(c)); }))
        rgb = static_cast<uint32_t>(std::stoul(text.substr(at, 6), nullptr, 16));
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

BroadcastForm ChooseForm(const std::string& text) {
    // Lower-casing this copy makes "TOOL" and "tool" the same prefix; the text itself keeps its
    // case.
    std::string prefix = text.substr(0, std::min<size_t>(4, text.size()));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](char c) { return char(std::tolower(uint8_t(c))); });
    BroadcastForm form;
    if (prefix == "tool") {
        // The colour fills places 4 to 9, so "toolFF0000Hello" shows "Hello".
        form.text = From(text, 10);
        form.colour = HexColour(text, 4);
    } else if (prefix == "blue" || prefix == "블루") {
        form.text = From(text, 4);
        form.colour = 0xFFFF00;
    } else if (prefix == "micc") {
        // The layout is fixed: 4 bytes of prefix, 24 passed on as the extra text, 6 of colour, and
        // the message from 34.
        form.text = From(text, 34);
        form.colour = HexColour(text, 28);
        form.kind = 0;
        form.extra = From(text, 4).substr(0, 24);
        form.notice = true;
    } else if (prefix == "ssss") {
        form.text = From(text, 4);
        form.kind = 13;
        form.notice = true;
        form.secondCopy = false;
    } else if (const size_t hash = text.find('#', 1); hash != std::string::npos) {
        // What stands between the hash and the colon is cut out: "Guard#12: hi" becomes "Guard:
        // hi". Both searches start at 1, so a hash in first place does not count.
        const size_t colon = text.find(':', 1);
        form.text = text.substr(0, hash) + (colon != std::string::npos ? text.substr(colon) : std::string());
        form.notice = true;
    } else {
        form.text = text;
    }
    return form;
}

}  // namespace

void OnBroadcast(HandlerContext& ctx, Packet p) {
    const BroadcastForm form = ChooseForm(TextAt(p, 4, kBroadcastTextBytes));
    // The pointer refers into form, which lives until the handler returns. An empty extra is
    // passed as null.
    const char* extra = form.extra.empty() ? nullptr : form.extra.c_str();
    hc::BringUp(ctx);
    hc::Line(ctx, form.text, form.colour, form.kind, extra);
    if (form.secondCopy) hc::SecondLine(ctx, form.text, form.colour, form.kind, extra);
    if (form.notice)
        ShowNotice(ctx, form.text, form.colour);
    else
        ShowAnnouncement(ctx, form.text, form.colour);
}

PacketRows BroadcastPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x09a, OnBroadcast},
    };
    return kRows;
}

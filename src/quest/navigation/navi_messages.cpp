// Navigation result codes shown to the player, and the navigation chat commands' arguments.
#include <array>
#include <string>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "quest/navigation/navi_mgr.h"
#include "quest/navigation/navi_text.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

// Turns navigation result codes into text for the player, and chat command arguments into cells
// and flags. ShowNaviMessage looks up a code's text and, by mode, sends it as a formatted chat
// line, shows it bare in a box, or does both; code 5 also describes the node of the current route
// leg. The two parsers split their text with SlashParts and refuse the whole argument when one
// part is bad.
constexpr int kRouteNodeNameMsg = 2316, kRouteWarpMsg = 2317, kRouteTransportMsg = 2318;
constexpr uint32_t kNaviLineColour = 6467839;
constexpr size_t kNaviLineBytes = 250;
constexpr int kFollowingLeg = 5;
constexpr int32_t kLargestCell = 500;

// Codes 0 to 11, then -100 to -92.
constexpr std::array<int, 12> kPositiveCodeMsgs{2303, 2304, 2305, 2306, 2307, 2308,
                                                2309, 2310, 2311, 2313, 2312, 2314};
// The table position is the code minus this, so -97 gives position 3 and message 2297.
constexpr int kLowestCode = -100;
constexpr std::array<int, 9> kNegativeCodeMsgs{2294, 2295, 2296, 2297, 2298, 2299, 2300, 2301, 2302};

const char* CodeText(int code) {
    // The ids need a table because they do not rise with the codes: 9 gives 2313 and 10 gives
    // 2312.
    if (code >= 0 && static_cast<size_t>(code) < kPositiveCodeMsgs.size())
        return GetMsgStr(kPositiveCodeMsgs[static_cast<size_t>(code)]);
    if (code >= kLowestCode && static_cast<size_t>(code - kLowestCode) < kNegativeCodeMsgs.size())
        return GetMsgStr(kNegativeCodeMsgs[static_cast<size_t>(code - kLowestCode)]);
    return "NoMsg.";
}

// A chat line as the 250-byte buffer holds it, cut before a character that would not fit whole.
void AddNaviChatLine(const std::string& line) {
    // One of the 250 bytes is left for the terminator, so at most 249 bytes of text are sent.
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, CutToWholeChars(line, kNaviLineBytes - 1).c_str(),
                         kNaviLineColour);
}

void AddRouteNodeLines(const CNavi_Object& node) {
    const auto named = [](int msg, const std::string& value) {
        return FormatCheckedMsg(GetMsgStr(msg), {value});
    };
    const int32_t type = node.GetType();
    // Link types 200, 206 and 400 also end here, with one general line and no name.
    if (type < 201 || type > 205) {
        AddNaviChatLine(GetMsgStr(msg_texts::kRouteOtherMsg));
        return;
    }
    AddNaviChatLine(named(kRouteNodeNameMsg, node.GetName()));
    // The type number does not prove the class, so a node that is no link gets an empty target
    // name.
    const auto* link = dynamic_cast<const CNavi_Link*>(&node);
    const std::string target = link ? link->GetTargetMapName() : std::string();
    if (type == 201)
        AddNaviChatLine(named(kRouteWarpMsg, target));
    else if (type == 205)
        AddNaviChatLine(GetMsgStr(msg_texts::kRoutePlaneMsg));
    else
        AddNaviChatLine(named(kRouteTransportMsg, target));
}

// The parts of text between its slashes; a last part takes the rest of the text.
std::vector<std::string_view> SlashParts(std::string_view text, size_t parts) {
    std::vector<std::string_view> out;
    // For "1/0/1" and three parts this cuts "1" and "0", leaving the last "1" for after the loop.
    // Too few slashes give an empty list. The parts are views into the caller's text and must not
    // outlive it.
    while (out.size() + 1 < parts) {
        const size_t slash = text.find('/');
        if (slash == std::string_view::npos) return {};
        out.push_back(text.substr(0, slash));
        text.remove_prefix(slash + 1);
    }
    out.push_back(text);
    return out;
}

}  // namespace

void CNaviMgr::ShowNaviMessage(int code, int mode) {
    const std::string text = CodeText(code);
    if (mode == 0 || mode == 1) {
        AddNaviChatLine(FormatCheckedMsg(GetMsgStr(msg_texts::kNaviLineMsg), {text}));
        if (code == kFollowingLeg)
            if (const CNavi_Object* node = GetRouteNode(m_legIndex)) AddRouteNodeLines(*node);
    }
    if (mode == 0 || mode == 2) g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, "메시지", 280, 120);
}

std::pair<int32_t, int32_t> CNaviMgr::ParseNaviPos(std::string_view text) {
    const std::vector<std::string_view> parts = SlashParts(text, 2);
    if (parts.empty() || parts[0].empty() || parts[1].empty()) return {-1, -1};
    // The reading saturates, so any run of digits too long for a number is refused as too large.
    const int32_t x = ParseIntText(parts[0]), y = ParseIntText(parts[1]);
    // The cast turns a negative number into a huge one, so a single comparison refuses both -1 and
    // 501 while 0 and 500 pass.
    if (static_cast<uint32_t>(x) > kLargestCell || static_cast<uint32_t>(y) > kLargestCell) return {-1, -1};
    return {x, y};
}

bool CNaviMgr::ParseNaviOptions(std::string_view text, bool& first, bool& second, bool& third) {
    const std::vector<std::string_view> parts = SlashParts(text, 3);
    if (parts.empty()) return false;
    std::array<int, 3> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        if (parts[i].empty()) return false;
        values[i] = ParseIntText(parts[i]);
        if (values[i] != 0 && values[i] != 1) return false;
    }
    // The flags are written only after all three values have passed, which keeps the caller's
    // flags whole on a refusal.
    first = values[0] == 1;
    second = values[1] == 1;
    third = values[2] == 1;
    return true;
}

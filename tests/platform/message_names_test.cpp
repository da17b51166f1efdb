// A message number is named once, by its receiver: a constant that a file defines for itself and
// then sends or switches on as a message belongs in the receiver's own messages header instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "source_tree.h"

namespace {

using source_tree::SourceTree;

// Receivers declare their numbers in headers named for them: "…_msgs.h" or "…_messages.h".
bool IsReceiverHeader(const std::string& path) {
    const auto endsWith = [&](const std::string& tail) {
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("_msgs.h") || endsWith("_messages.h");
}

bool IsHeader(const std::string& path) {
    return path.size() > 2 && path.compare(path.size() - 2, 2, ".h") == 0;
}

// The k…Msg names a file's constexpr declarations give a number, however many one declaration holds.
std::set<std::string> DefinedNames(const std::string& text) {
    static const std::regex name(R"re((?:^|,)\s*(k\w*Msg)\s*=\s*-?\d)re");
    std::set<std::string> names;
    for (size_t at = text.find("constexpr"); at != std::string::npos; at = text.find("constexpr", at + 1)) {
        const size_t end = text.find_first_of(";{", at);
        const size_t type = text.find_first_of(" \t", at);
        if (end == std::string::npos || type > end) continue;
        // Past the type, so the first name starts the list as a comma would.
        size_t first = text.find_first_not_of(" \t", type);
        first = text.find_first_of(" \t", first);
        if (first > end) continue;
        const std::string list = text.substr(first, end - first);
        for (std::sregex_iterator it(list.begin(), list.end(), name), last; it != last; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

// A k…Msg name alone, qualified or not; empty for anything else.
std::string MessageName(std::string_view expr) {
    const size_t first = expr.find_first_not_of(" \t\n");
    const size_t last = expr.find_last_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    expr = expr.substr(first, last - first + 1);
    if (const size_t scope = expr.rfind("::"); scope != std::string_view::npos) expr = expr.substr(scope + 2);
    const bool word =
        std::all_of(expr.begin(), expr.end(), [](char c) { return std::isalnum(uint8_t(c)) || c == '_'; });
    return word && expr.size() > 4 && expr[0] == 'k' && expr.ends_with("Msg") ? std::string(expr)
                                                                              : std::string();
}

// The first two values of a call whose opening bracket is at `open`, split at the top-level commas.
std::vector<std::string_view> FirstValues(std::string_view text, size_t open) {
    std::vector<std::string_view> values;
    int depth = 0;
    size_t start = open + 1;
    for (size_t at = start; at < text.size() && values.size() < 2; ++at) {
        const char c = text[at];
        const bool closes = c == ')' && depth == 0;
        if (closes || (c == ',' && depth == 0)) {
            values.push_back(text.substr(start, at - start));
            start = at + 1;
            if (closes) break;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ';') {
            break;
        }
    }
    return values;
}

// The k…Msg names a file sends or answers: a case label, or the message of a send. A window's or an
// actor's SendMsg carries it after the sender, a mode's or the window manager's first; the other
// senders are the helpers that pass a message on, and any function named …Send or …SendTo takes a
// window and then its message.
std::set<std::string> MessageNames(std::string_view text) {
    std::set<std::string> names;
    const auto add = [&](std::string name) {
        if (!name.empty()) names.insert(std::move(name));
    };
    struct Sender {
        std::string_view call;
        size_t value;  // the message's place; 2 takes the first value that is a message name
        bool suffix;   // the end of a longer name counts too
    };
    static constexpr Sender senders[] = {
        {"SendMsg(", 2, false},         {"SendText(", 2, false},   {"SendModeMsg(", 0, false},
        {"SendModeText(", 0, false},    {"TellOthers(", 0, false}, {"SendToFrameWindows(", 0, false},
        {"MsgToOpenWindow(", 1, false}, {"Send(", 1, true},        {"SendTo(", 1, true}};
    for (const Sender& sender : senders) {
        for (size_t at = text.find(sender.call); at != std::string_view::npos;
             at = text.find(sender.call, at + 1)) {
            if (!sender.suffix && at > 0 && (std::isalnum(uint8_t(text[at - 1])) || text[at - 1] == '_'))
                continue;
            const auto values = FirstValues(text, at + sender.call.size() - 1);
            if (sender.value < 2) {
                if (values.size() > sender.value) add(MessageName(values[sender.value]));
            } else if (!values.empty()) {
                const std::string first = MessageName(values[0]);
                add(!first.empty() || values.size() < 2 ? first : MessageName(values[1]));
            }
        }
    }
    for (size_t at = text.find("case "); at != std::string_view::npos; at = text.find("case ", at + 1)) {
        size_t colon = text.find(':', at);
        while (colon != std::string_view::npos && colon + 1 < text.size() && text[colon + 1] == ':')
            colon = text.find(':', colon + 2);
        if (colon != std::string_view::npos) add(MessageName(text.substr(at + 5, colon - at - 5)));
    }
    return names;
}

// "path: kName" for each message constant outside a receiver's header: one a file sends or answers
// itself, or one a header holds that any file sends or answers.
std::vector<std::string> FindLocalMessages(const SourceTree& tree) {
    std::map<std::string, std::set<std::string>> used;
    std::set<std::string> usedAnywhere;
    for (const auto& [path, text] : tree) {
        used[path] = MessageNames(text);
        usedAnywhere.insert(used[path].begin(), used[path].end());
    }
    std::vector<std::string> out;
    for (const auto& [path, text] : tree) {
        if (IsReceiverHeader(path)) continue;
        for (const std::string& name : DefinedNames(text))
            if (used[path].count(name) || (IsHeader(path) && usedAnywhere.count(name)))
                out.push_back(path + ": " + name);
    }
    return out;
}

TEST(MessageNames, NoFileNamesAnotherReceiversNumber) {
    const char* source = std::getenv("QN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path src = std::filesystem::path(source) / "src";
    const SourceTree tree = source_tree::Read(src);
    ASSERT_GT(tree.size(), 100u);
    for (const std::string& found : FindLocalMessages(tree))
        ADD_FAILURE() << found << " belongs in its receiver's messages header";
}

TEST(MessageNames, CatchesALocalMessageConstant) {
    struct Case {
        const char* what;
        SourceTree files;
        std::vector<std::string> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"sent by its own file",     {{"game/a.cpp", "constexpr int kPartnerMsg = 50;\nvoid F(UIWindow* w) { w->SendMsg(nullptr, kPartnerMsg, 0, 0, 0, 0); }\n"}},
                                     {"game/a.cpp: kPartnerMsg"}},
        {"one of a list, answered",  {{"ui/w.cpp", "constexpr int32_t kOneMsg = 1, kTwoMsg = 2;\nint W::SendMsg(UIWindow*, int msg) {\n  switch (msg) {\n    case kTwoMsg: return 0;\n  }\n}\n"}},
                                     {"ui/w.cpp: kTwoMsg"}},
        {"a header's, sent elsewhere", {{"ui/b.h", "struct B {\n  static constexpr int kOpenMsg = 94;\n};\n"},
                                        {"game/c.cpp", "void F(UIWindow& b) { b.SendMsg(nullptr, B::kOpenMsg, 0, 0, 0, 0); }\n"}},
                                     {"ui/b.h: kOpenMsg"}},
        {"a mode's message",         {{"ui/d.cpp", "constexpr int kQuitMsg = 2;\nvoid F() { SendModeMsg(kQuitMsg, 0, 0); }\n"}},
                                     {"ui/d.cpp: kQuitMsg"}},
        {"through a helper",         {{"game/h.cpp", "constexpr int kInvitationMsg = 56;\nvoid F() { PetSendTo(Find(), kInvitationMsg, 1); }\n"}},
                                     {"game/h.cpp: kInvitationMsg"}},
        {"a text id",                {{"ui/e.cpp", "constexpr int kTitleMsg = 406;\nvoid F() { Show(MsgStr(kTitleMsg)); }\n"}}, {}},
        {"the receiver's header",    {{"ui/f_msgs.h", "inline constexpr int kFillMsg = 50;\n"},
                                      {"ui/f.cpp", "void F(UIWindow& w) { w.SendMsg(nullptr, kFillMsg, 0, 0, 0, 0); }\n"}}, {}},
        {"the receiver's enum",      {{"game/g.cpp", "void F(UIWindow& w) { w.SendMsg(nullptr, MsgNo(ExchangeMsg::kPartner), 0, 0, 0, 0); }\n"}}, {}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(FindLocalMessages(c.files), c.expected) << c.what;
}

}  // namespace

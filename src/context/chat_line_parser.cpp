// The chat-line parser: a typed line becomes a talk type, up to three arguments and the start of
// its message text.
#include <climits>
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/options.h"
#include "context/slash_commands.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"

namespace {

// Splits a chat line into words and walks a table of commands from top to bottom; the first row
// that fits both the command word and the word count decides the talk type, the arguments and the
// result. A line without a leading slash is plain talk, and a command that no row accepts goes to
// FindSlashCommand. A few rows also act at once, through the client context's option flags or its
// owner hooks, which may be unset and are tested before use.
constexpr int kUnknownCommand = 3;
constexpr uint32_t kNoticeColour = 0x64ffff;

// How a row of the chain fills the arguments (and its few side effects).
enum class Fill {
    None,
    EffectVolume,     // word 1, else the effect volume
    MusicVolume,      // word 1, else the music volume
    FromByte,         // the raw line after the command word and one blank
    WordsWithBlanks,  // words 1 to n-1, each followed by a blank
    Word1,
    ItemOrMonster,  // word 1, or words 1 and 2 joined when there are exactly two
    MapMove,        // word 1, and words 2 and 3 or "0" and "0"
    Words1To3,
    MinEffect,
    Shift,
    StatRaise,
    Hi,
    Words1To2,
};

// What the parser returns for a row: Rest the offset of the message text in the line, None -1,
// Zero 0.
enum class Result { Rest, None, Zero };

// One row: its words (the row's position among them is the stat of "/str+" and its kin), the
// word counts it accepts, its talk type and what it gives.
struct ChainRow {
    // Unused places are null and end the scan in MatchRow. For the stat row the order carries
    // meaning: "/str+" is 0, "/luk+" is 2 and "/dex+" is 5, so reordering its words would raise
    // another stat.
    const char* words[6];
    // Both counts include the command word itself, so 2 and 2 means exactly one argument.
    int fewestWords;
    int mostWords;
    int talkType;
    Fill fill;
    Result result;
};

constexpr int kAny = INT_MAX;

// clang-format off
const ChainRow kChain[] = {
    {{"/ㅠ"}, 1, kAny, 1, Fill::None, Result::Rest},
    {{"/b"}, 1, kAny, 1, Fill::None, Result::Rest},
    {{"/lb"}, 1, kAny, 87, Fill::None, Result::Rest},
    {{"/ㅣㅠ"}, 1, kAny, 87, Fill::None, Result::Rest},
    {{"/nb"}, 1, kAny, 90, Fill::None, Result::Rest},
    {{"/파란말"}, 1, kAny, 102, Fill::None, Result::Rest},
    {{"/ㅜㅠ"}, 1, kAny, 90, Fill::None, Result::Rest},
    {{"/nlb"}, 1, kAny, 91, Fill::None, Result::Rest},
    {{"/ㅟㅠ"}, 1, kAny, 91, Fill::None, Result::Rest},
    {{"/bb"}, 1, kAny, 102, Fill::None, Result::Rest},
    {{"/지역파란말"}, 1, kAny, 103, Fill::None, Result::Rest},
    {{"/mb"}, 1, kAny, 103, Fill::None, Result::Rest},
    {{"/kill"}, 1, kAny, 4, Fill::None, Result::Rest},
    {{"/v", "/ㅍ"}, 1, kAny, 12, Fill::EffectVolume, Result::None},
    {{"/bv", "/ㅠㅍ"}, 1, kAny, 13, Fill::MusicVolume, Result::None},
    {{"/gc", "/guildchat"}, 2, kAny, 57, Fill::FromByte, Result::None},
    {{"/ex", "/차단"}, 2, kAny, 18, Fill::FromByte, Result::None},
    {{"/in", "/해제"}, 2, kAny, 19, Fill::FromByte, Result::None},
    {{"/red"}, 1, kAny, 20, Fill::WordsWithBlanks, Result::None},
    {{"/거래", "/rjfo", "/교환", "/ryghks", "/deal", "/ㅇㄷ미"}, 2, 2, 25, Fill::Word1, Result::None},
    {{"/길드", "/rlfem", "/guild"}, 2, 2, 55, Fill::Word1, Result::None},
    {{"/해체", "/gocp", "/breakguild"}, 2, 2, 56, Fill::Word1, Result::None},
    {{"/결성", "/ruftjd", "/organize"}, 2, 2, 26, Fill::Word1, Result::None},
    {{"/파티모집", "/recruit", "/vkxlahwlq"}, 1, 1, 195, Fill::None, Result::None},
    {{"/모집리스트", "/booking", "/ahwlqfltmxm"}, 1, 1, 199, Fill::None, Result::None},
    {{"/몬스터", "/아이템", "/item", "/monster"}, 2, kAny, 48, Fill::ItemOrMonster, Result::None},
    {{"/맵이동", "/mapmove", "/mm"}, 2, kAny, 49, Fill::MapMove, Result::None},
    {{"/제명", "/wpaud", "/expel"}, 2, 2, 28, Fill::Word1, Result::None},
    {{"/sm"}, 2, 2, 58, Fill::Word1, Result::None},
    {{"/resetstate"}, 1, kAny, 61, Fill::None, Result::None},
    {{"/resetskill"}, 1, kAny, 62, Fill::None, Result::None},
    {{"/changemaptype", "/cmt"}, 4, 4, 63, Fill::Words1To3, Result::None},
    {{"/emblem", "/엠블렘", "/앰블렘", "/dpaqmffpa", "/doaqmffpa"}, 1, kAny, 64, Fill::None, Result::None},
    {{"/hide"}, 1, kAny, 88, Fill::None, Result::None},
    {{"/폰트", "/font"}, 1, kAny, 92, Fill::None, Result::None},
    {{"/mineffect"}, 1, kAny, 20, Fill::MinEffect, Result::Zero},  // and the word of message 698
    {{"/remove"}, 2, 2, 95, Fill::Word1, Result::None},
    {{"/summon"}, 2, 2, 98, Fill::Word1, Result::None},
    {{"/shift"}, 1, kAny, 96, Fill::Shift, Result::None},
    {{"/recall"}, 2, 2, 97, Fill::Word1, Result::None},
    {{"/check"}, 2, 2, 142, Fill::Word1, Result::None},
    {{"/rc"}, 2, 2, 143, Fill::Word1, Result::None},
    {{"/요금"}, 1, kAny, 101, Fill::None, Result::None},
    {{"/이름표시", "/showname"}, 1, kAny, 107, Fill::None, Result::Zero},
    {{"/str+", "/agi+", "/luk+", "/int+", "/vit+", "/dex+"}, 2, kAny, 136, Fill::StatRaise, Result::Zero},
    {{"/hi"}, 1, kAny, 150, Fill::Hi, Result::None},
    {{"/초대", "/cheo", "/invite"}, 2, 2, 183, Fill::Word1, Result::None},
    {{"/길드초대", "/rlfemcheo", "/guildinvite"}, 2, 2, 210, Fill::Word1, Result::None},
    {{"/web"}, 2, kAny, 207, Fill::Word1, Result::Zero},
    {{"/navi", "/navigation"}, 3, kAny, 208, Fill::Words1To2, Result::None},
    {{"/navi2", "/navigation2"}, 4, kAny, 209, Fill::Words1To3, Result::None},
};
// clang-format on

// The position of word 0 among the row's words, or -1.
int MatchRow(const ChainRow& row, const std::string& word) {
    // The comparison is exact and the command arrives in lower case, so a table word with an ASCII
    // capital would never match. The limit of 6 is needed for a row that fills all its places and
    // has no null.
    for (int i = 0; i < 6 && row.words[i]; ++i)
        if (word == row.words[i]) return i;
    // This second word comes from the message table and so cannot stand in the constant row.
    if (row.fill == Fill::MinEffect && word == GetMsgStr(msg_texts::kMinEffectWordMessage)) return 0;
    return -1;
}

// The blank also follows the last word: "a" and "b" give "a b ".
std::string WordsFollowedByBlanks(const std::vector<std::string>& words, size_t first) {
    std::string text;
    for (size_t i = first; i < words.size(); ++i) text += words[i] + ' ';
    return text;
}

}  // namespace

// Arguments that the chosen row does not fill keep what the caller had in them, so they should be
// emptied before the call.
int CSlashCommands::ParseSlashCommand(const char* line, int& talkType, std::string (&args)[3]) {
    // Set before the first return, so a null or empty line also reports this type together with
    // -1.
    talkType = kUnknownCommand;
    if (!line) return -1;
    const std::string text = line;
    CTokenizer tokenizer;
    tokenizer.Parse(text);
    std::vector<std::string>& words = tokenizer.tokens;
    if (words.empty()) return -1;
    // Only the command is lowercased, in the word list; the arguments and the copy of the line
    // keep their case. The command's length stays the same, so it can still be used as an offset
    // into the line.
    MakeLowerAscii(words[0]);
    // Looks at the first byte of the line, not at the first word: " /b" with a leading blank is
    // plain talk, and the result 0 makes the whole line the message.
    if (text[0] != '/') {
        talkType = 0;
        return 0;
    }
    const std::string& command = words[0];
    const int n = static_cast<int>(words.size());
    for (const ChainRow& row : kChain) {
        const int position = MatchRow(row, command);
        // A wrong word count does not end the search. "/deal" without a name fails the row's
        // minimum of 2, passes the remaining rows and ends at FindSlashCommand.
        if (position < 0 || n < row.fewestWords || n > row.mostWords) continue;
        talkType = row.talkType;
        // Empty when there is no second word, so the cases below can use it without testing the
        // count.
        const std::string word1 = n >= 2 ? words[1] : std::string();
        switch (row.fill) {
            case Fill::None: break;
            case Fill::EffectVolume:
                // "/v" alone passes on the present volume as text, or "0" while the hook is unset.
                args[0] = n >= 2 ? word1
                                 : std::to_string(g_clientContext.Owners().getEffectVolume
                                                      ? g_clientContext.Owners().getEffectVolume()
                                                      : 0);
                break;
            case Fill::MusicVolume:
                args[0] = n >= 2 ? word1 : std::to_string(g_clientContext.Options().m_bgmVolume);
                break;
            // Takes the raw line, so inner blanks survive: "/gc hello all" gives "hello all", and
            // a second blank after the command stays in the argument. The minimum keeps substr
            // from throwing on a start beyond the end.
            case Fill::FromByte: args[0] = text.substr(std::min(text.size(), command.size() + 1)); break;
            case Fill::WordsWithBlanks: args[0] = WordsFollowedByBlanks(words, 1); break;
            case Fill::Word1: args[0] = word1; break;
            // The count includes the command: "/item Red Potion" has three words and gives "Red
            // Potion", but a fourth word leaves only "Red".
            case Fill::ItemOrMonster: args[0] = n == 3 ? word1 + ' ' + words[2] : word1; break;
            case Fill::MapMove:
                args[0] = word1;
                // The coordinates are taken only from exactly four words; "/mm map 100" gives "0"
                // and "0", and so does a line of five words.
                args[1] = n == 4 ? words[2] : "0";
                args[2] = n == 4 ? words[3] : "0";
                break;
            // Word j goes to argument j - 1, and the bound of 3 matches the three arguments.
            // "/navi a b c" fills "a" and "b" and drops "c".
            case Fill::Words1To3:
            case Fill::Words1To2:
            case Fill::Shift:
                // "/shift" has room for three words; any after them are dropped
                for (int j = 1; j < n && j <= (row.fill == Fill::Words1To2 ? 2 : 3); ++j)
                    args[j - 1] = words[j];
                break;
            case Fill::MinEffect:
                // Switches between 0 and 1, which relies on the flag holding one of the two.
                g_clientContext.GameOptionFlags().m_isMinEffect =
                    static_cast<uint8_t>(1 - g_clientContext.GameOptionFlags().m_isMinEffect);
                g_clientContext.GameOptionFlags().m_isMinEffectUser =
                    g_clientContext.GameOptionFlags().m_isMinEffect;
                // The notice reads the flag after the switch, so it names the new state; moved
                // above it, the text would be the opposite.
                if (g_clientContext.Owners().showChatLine)
                    g_clientContext.Owners().showChatLine(
                        GetMsgStr(g_clientContext.GameOptionFlags().m_isMinEffect
                                      ? msg_texts::kMinEffectOnMessage
                                      : msg_texts::kMinEffectOffMessage),
                        kNoticeColour);
                break;
            case Fill::StatRaise:
                // Only the low byte of the number is passed on: 300 arrives as 44. The position is
                // the stat, taken from the order of the row's words.
                if (g_clientContext.Owners().setPendingStatRaise)
                    g_clientContext.Owners().setPendingStatRaise(
                        position, static_cast<uint8_t>(ParseIntText(word1) & 0xFF));
                break;
            case Fill::Hi:
                // "/hi" alone leaves the argument as it was. "/hi a b" gives "a" as the argument,
                // while the chat text hook receives "a b ".
                if (n >= 2) {
                    args[0] = word1;
                    if (g_clientContext.Owners().setChatText)
                        g_clientContext.Owners().setChatText(WordsFollowedByBlanks(words, 1));
                }
                break;
        }
        // The talk type is already set here, so -1 does not mean that the command was unknown.
        switch (row.result) {
            case Result::None: return -1;
            case Result::Zero: return 0;
            case Result::Rest: break;
        }
        // Skips the command and all blanks after it: "/b  hello" with two blanks gives 4. With
        // nothing after the command the result is the length of the line, an empty message.
        size_t rest = command.size();
        while (rest < text.size() && text[rest] == ' ') ++rest;
        return static_cast<int>(rest);
    }
    // Replaces the default type with the lookup's answer; the command is passed in lower case with
    // its slash, and no arguments are filled.
    talkType = FindSlashCommand(command.c_str());
    return -1;
}

// The slash-command table, the command list and the window short-cuts of the command-list window.
#include <algorithm>
#include <cstring>

#include "context/slash_commands.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"

namespace {

// A command word: a fixed text, or (text null) the text of a message of the message table, so
// each service's message file supplies its own word.
struct SlashWord {
    // When set, this text wins and the message number is not read, which is why such entries carry
    // 0 there.
    const char* text;
    // Index into the message table, used only when text is null.
    int message;
    // The talk type that FindSlashCommand returns. Several words may share one, as "/sit" and
    // "/dkswrl" both give 22.
    uint32_t number;
    // Set on the noshift and noctrl words and their short forms; entries that leave it out get
    // false and are added on every server type.
    bool notOnServerType3 = false;
};

// In the order they are added; equal words keep it through the stable sort.
// clang-format off
const SlashWord kSlashWords[] = {
    {"/help", 0, 14}, {"/h", 0, 14}, {"/killall", 0, 5}, {"/wjqthrwk", 0, 6}, {"/snrn", 0, 6},
    {"/who", 0, 6}, {"/w", 0, 6}, {"/dmadkr", 0, 7}, {"/bgm", 0, 7}, {"/effect", 0, 8}, {"/dlvprxm", 0, 8},
    {"/sound", 0, 11}, {"/tingonly", 0, 194}, {"/gyrhkdma", 0, 11}, {"/skip", 0, 10}, {"/ex", 0, 15},
    {"/inall", 0, 17}, {"/exall", 0, 16}, {"/sit", 0, 22}, {"/dkswrl", 0, 22}, {"/stand", 0, 21},
    {"/tjrl", 0, 21}, {"/coxldqkd", 0, 23}, {"/chat", 0, 23}, {"/xkfxhl", 0, 27}, {"/leave", 0, 27},
    {"/stat", 0, 2}, {nullptr, 544, 29}, {nullptr, 545, 30}, {"/delight", 0, 31}, {"/ghk", 0, 36},
    {"/fret", 0, 35}, {"/q", 0, 24}, {"/heart", 0, 32}, {"/gkxm", 0, 32}, {"/sweat", 0, 33},
    {"/wnajr", 0, 40}, {"/qh", 0, 41}, {"/bo", 0, 41}, {"/rkdnl", 0, 39}, {"/gawi", 0, 39},
    {"/bawi", 0, 40}, {"/qkdnl", 0, 40}, {"/whkvy", 0, 9}, {"/wkdth", 0, 9}, {"/where", 0, 9},
    {nullptr, 554, 38}, {"/money", 0, 37}, {"/ehs", 0, 37}, {"/anger", 0, 36}, {"/aha", 0, 34},
    {"/dkgk", 0, 34}, {"/tip", 0, 42}, {"/rldjr", 0, 43}, {"/memo", 0, 43}, {"/snap", 0, 46},
    {"/tmsoq", 0, 46}, {"/skillsnap", 0, 45}, {"/tmzlftmsoq", 0, 45}, {"/itemsnap", 0, 47},
    {"/dkdlxpatmsoq", 0, 47}, {"/rkfanfl", 0, 51}, {"/savechat", 0, 51}, {"/miss", 0, 53},
    {"/noshift", 0, 105, true}, {"/noctrl", 0, 108, true}, {"/ns", 0, 105, true}, {"/nc", 0, 108, true},
    {"/window", 0, 140}, {"/wi", 0, 140}, {"/aura", 0, 106}, {"/doridori", 0, 109}, {"/bingbing", 0, 110},
    {"/bangbang", 0, 111}, {"/skillfail", 0, 112}, {"/sf", 0, 112}, {"/loginout", 0, 164}, {"/li", 0, 164},
    {"/shopping", 0, 166}, {"/sh", 0, 166}, {"/quickspell", 0, 119}, {"/q1", 0, 119},
    {"/quickspell2", 0, 120}, {"/q2", 0, 120}, {"/q3", 0, 121}, {"/notalkmsg", 0, 113}, {"/nm", 0, 113},
    {"/notalkmsg2", 0, 147}, {"/nm2", 0, 147}, {"/notrade", 0, 135}, {"/nt", 0, 135}, {"/set1", 0, 114},
    {"/set2", 0, 137}, {"/set3", 0, 165}, {"/camera", 0, 54}, {"/tp", 0, 59}, {"/fog", 0, 60},
    {"/ㅗ", 0, 14}, {"/채팅방", 0, 23}, {"/촘ㅅ", 0, 23}, {"/접속자", 0, 6}, {"/누구", 0, 6}, {"/ㅈ", 0, 6},
    {"/좨", 0, 6}, {"/음악", 0, 7}, {"/ㅠ흐", 0, 7}, {"/이펙트", 0, 8}, {"/효과음", 0, 11}, {"/나ㅑㅔ", 0, 10},
    {"/차단", 0, 15}, {"/해제전부", 0, 17}, {"/차단전부", 0, 16}, {"/앉기", 0, 22}, {"/냣", 0, 22}, {"/서기", 0, 21},
    {"/ㄴㅅ뭉", 0, 21}, {"/ㅂ", 0, 24}, {"/탈퇴", 0, 27}, {nullptr, 546, 31}, {nullptr, 547, 32},
    {nullptr, 549, 33}, {"/주먹", 0, 40}, {"/보", 0, 41}, {"/가위", 0, 39}, {"/바위", 0, 40}, {"/좌표", 0, 9},
    {"/장소", 0, 9}, {nullptr, 553, 37}, {nullptr, 552, 36}, {nullptr, 551, 35}, {nullptr, 550, 34},
    {"/샤ㅔ", 0, 42}, {"/기억", 0, 43}, {"/누메", 0, 46}, {"/스냅", 0, 46}, {"/나ㅑㅣㅣ누메", 0, 45}, {"/스킬스냅", 0, 45},
    {"/ㅑㅅ드누메", 0, 47}, {"/아이템스냅", 0, 47}, {"/갈무리", 0, 51}, {"/autosavechat", 0, 104}, {"/objlight", 0, 65},
    {"/loading", 0, 144}, {"/minigame", 0, 172}, {"/battlemode", 0, 134}, {"/bm", 0, 134},
    {"/battlechat", 0, 185}, {"/전장", 0, 185}, {"/자동응답", 0, 152}, {"/automsg", 0, 152}, {"/am", 0, 152},
    {"/traceai", 0, 161}, {"/호문지능", 0, 163}, {"/hoai", 0, 163}, {"/용병지능", 0, 173}, {"/merai", 0, 173},
    {"/상태정보", 0, 200}, {"/stateinfo", 0, 200}, {"/monsterhp", 0, 212}, {"/ㅡㅐㅜㄴㅅㄷ고ㅔ", 0, 212},
    {nullptr, 548, 79}, {nullptr, 555, 66}, {"/ㄳ", 0, 66}, {nullptr, 556, 67}, {nullptr, 557, 68},
    {"/sorry", 0, 68}, {nullptr, 558, 69}, {"/하하", 0, 69}, {"/ㅇ", 0, 69}, {"/smile", 0, 69}, {"/ㄱ", 0, 31},
    {nullptr, 559, 70}, {nullptr, 560, 71}, {nullptr, 561, 72}, {"/원츄", 0, 72}, {"/ㅊ", 0, 72},
    {"/emotion", 0, 86}, {"/clipmouse", 0, 117}, {"/lightmap", 0, 118}, {nullptr, 562, 73},
    {nullptr, 563, 74}, {"/ㅎ", 0, 74}, {nullptr, 564, 75}, {"/o", 0, 75}, {nullptr, 565, 76}, {"/x", 0, 76},
    {nullptr, 566, 77}, {"/ㅊㅊ", 0, 77}, {"/help", 0, 77}, {nullptr, 567, 78}, {nullptr, 568, 80},
    {nullptr, 569, 81}, {"/킥", 0, 81}, {"/ㅋ", 0, 81}, {"/케케", 0, 81}, {nullptr, 570, 82},
    {nullptr, 571, 83}, {nullptr, 572, 84}, {"/끄덕", 0, 85}, {nullptr, 573, 85}, {"/이모션", 0, 86},
    {nullptr, 772, 122}, {"/ㅉ", 0, 122}, {nullptr, 773, 123}, {nullptr, 774, 124}, {nullptr, 775, 125},
    {nullptr, 776, 126}, {"/부", 0, 126}, {nullptr, 777, 127}, {nullptr, 778, 128}, {"/엠", 0, 128},
    {nullptr, 779, 129}, {nullptr, 780, 130}, {nullptr, 781, 131}, {"/ㅈ", 0, 131}, {nullptr, 782, 132},
    {"/ㅊㅋ", 0, 132}, {nullptr, 783, 133}, {"/피", 0, 133}, {"/e1", 0, 122}, {"/e2", 0, 123}, {"/e3", 0, 124},
    {"/e4", 0, 125}, {"/e5", 0, 126}, {"/e6", 0, 127}, {"/e7", 0, 128}, {"/e8", 0, 129}, {"/e9", 0, 130},
    {"/e10", 0, 131}, {"/e11", 0, 132}, {"/e12", 0, 133}, {nullptr, 945, 153}, {nullptr, 946, 154},
    {nullptr, 947, 155}, {"/한숨", 0, 155}, {nullptr, 948, 156}, {nullptr, 949, 157}, {"/시끌시끌", 0, 157},
    {nullptr, 950, 158}, {nullptr, 951, 159}, {"/dice", 0, 159}, {"/e13", 0, 153}, {"/e14", 0, 154},
    {"/e15", 0, 155}, {"/e16", 0, 156}, {"/e17", 0, 157}, {"/e18", 0, 158}, {"/e19", 0, 159},
    {"/otl", 0, 158}, {"/러브", 0, 170}, {"/e20", 0, 170}, {"/e27", 0, 186}, {"/e28", 0, 187},
    {"/e29", 0, 188}, {"/e30", 0, 189}, {"/e31", 0, 190}, {"/e32", 0, 191}, {"/e33", 0, 192},
    {"/흠", 0, 186}, {"/멍", 0, 187}, {"/웁", 0, 188}, {"/웩", 0, 189}, {"/탈력", 0, 190}, {"/공황", 0, 191},
    {"/위스퍼", 0, 192}, {"/hum", 0, 186}, {"/abs", 0, 187}, {"/oops", 0, 188}, {"/spit", 0, 189},
    {"/ene", 0, 190}, {"/panic", 0, 191}, {"/whisp", 0, 192}, {"/hw", 0, 162}, {"/ㅗㅈ", 0, 162},
    {"/blacksmith", 0, 145}, {"/alchemist", 0, 146}, {"/haerang", 0, 151}, {"/lv", 0, 148}, {"/sp", 0, 149},
    {"/pk", 0, 160}, {"/cn", 0, 180}, {"/초대거부", 0, 182}, {"/초대수락", 0, 181}, {"/refuse", 0, 182},
    {"/accept", 0, 181}, {"/장비공개", 0, 184}, {"/wkdqlrhdro", 0, 184}, {"/eqopen", 0, 184},
    {"/show_addressbar", 0, 204}, {"/buildinfo", 0, 206},
};

// An entry of the command list, kept apart from the word table because it holds fixed words only
// and has its own order.
struct ListedCommand {
    const char* word;
    uint32_t number;
};

// Copied in this order and never sorted. A word that also stands in the word table repeats its
// number by hand, as "/who" is 6 in both, so a changed number must be changed in both places.
const ListedCommand kCommandList[] = {
    {"/haerang", 151}, {"/hi", 150}, {"/blacksmith", 145}, {"/alchemist", 146}, {"/help", 14}, {"/who", 6},
    {"/sit", 22}, {"/stand", 21}, {"/q", 24}, {"/leave", 27}, {"/where", 9}, {"/memo", 43}, {"/chat", 23},
    {"/savechat", 51}, {"/doridori", 109}, {"/bangbang", 111}, {"/bingbing", 110}, {"/ex", 15}, {"/inall", 17},
    {"/exall", 16},
};

// A row of the window list. Its texts are string literals, so the plain pointers copied out of it
// stay valid for the whole run.
struct WindowShortcut {
    // The character code of the capital letter in keyText: 67 is C, shown as "Alt + C". The two
    // are not derived from each other and must be kept in step.
    uint32_t key;
    const char* name;
    // Shown instead of name when the service type is 12. A hex escape in such a text swallows
    // every hex digit that follows it, so a letter from a to f right after one needs the literal
    // split there.
    const char* service12Name;  // Latin-1 bytes
    const char* keyText;
};

// The row order becomes the order of both window vectors.
const WindowShortcut kWindowShortcuts[] = {
    {67, "Chat", "Sala de Chat", "Alt + C"},
    {65, "Status", "Atributos", "Alt + A"},
    {68, "DetailLevel", "Detalhes", "Alt + D"},
    {79, "Option", "Configura\xE7\xE3o", "Alt + O"},
    {69, "Items", "Invent?io", "Alt + E"},
    {87, "Coinmark", "Carrinho", "Alt + W"},
    {83, "Skill", "Habilidades", "Alt + S"},
    {81, "Equipment", "Equipamentos", "Alt + Q"},
    {86, "BasicInfo", "Inf. B?icas", "Alt + V"},
    {71, "Guild", "Cl?", "Alt + G"},
    {80, "PartySetting", "Conf. Grupo", "Alt + P"},
    {73, "FriendOption", "Conf. Contatos", "Alt + I"},
    {90, "Messenger", "Grupo", "Alt + Z"},
    {72, "WhisperList", "Contatos", "Alt + H"},
    {77, "Emotion", "Atalhos", "Alt + M"},
    {76, "EmotionList", "Lista Emoticons", "Alt + L"},
    {74, "PetInfo", "Bicho de Est.", "Alt + J"},
};
// clang-format on

bool WordBefore(const SlashCommandEntry& entry, const char* word) {
    // strcmp compares bytes as unsigned, just as std::string does in the sort, so Korean words
    // fall in the same order in both. A different comparison here would make the binary search
    // miss words.
    return std::strcmp(entry.word.c_str(), word) < 0;
}

}  // namespace

// Builds the sorted word table for FindSlashCommand and fills the lists of the command-list
// window. The message table and the service settings must be loaded before, since the words, the
// left-out entries and the window names are all settled here.
void CSlashCommands::InitSlashCommands() {
    m_slashCommands.clear();
    for (const SlashWord& word : kSlashWords) {
        // Skipped before being added, so on server type 3 the lookup has no entry from this row
        // and the word is treated like one the table never had.
        if (word.notOnServerType3 && g_serviceSettings.serverType == 3) continue;
        // Fixed and message words go into the same table and are sorted together, so a message
        // word may equal a fixed one; the one added first then wins.
        m_slashCommands.push_back({word.text ? word.text : GetMsgStr(word.message), word.number});
    }
    // The sort must be stable. "/help" is added with 14 and much later with 77, and keeping 14 in
    // front is what makes the lookup answer 14; a plain sort could put 77 first.
    std::stable_sort(m_slashCommands.begin(), m_slashCommands.end(),
                     [](const SlashCommandEntry& a, const SlashCommandEntry& b) { return a.word < b.word; });
    for (const ListedCommand& command : kCommandList) m_commandList.push_back({command.word, command.number});
    for (const WindowShortcut& shortcut : kWindowShortcuts) {
        // The service type picks only the name shown; the key code is the same for every service.
        m_windowShortcuts.push_back(
            {g_serviceSettings.serviceType == 12 ? shortcut.service12Name : shortcut.name, shortcut.key});
        // Runs parallel to m_windowShortcuts: the text at an index belongs to the window at the
        // same index, so entries must be added to both together.
        m_windowShortcutKeyTexts.push_back(shortcut.keyText);
    }
}

// The first of equal words answers, so a word added twice keeps its first number.
int CSlashCommands::FindSlashCommand(const char* word) const {
    // Needs the table sorted by InitSlashCommands; before that it is empty and every word gives 3.
    // The word must be a null-terminated string and is matched whole, with upper and lower case
    // kept apart.
    const auto found = std::lower_bound(m_slashCommands.begin(), m_slashCommands.end(), word, WordBefore);
    // lower_bound gives the first entry not before the word, which may be a different word, hence
    // the second test. The end test must come first, as end cannot be read. No entry of the word
    // table carries number 3, so this answer cannot be mistaken for a found command.
    if (found == m_slashCommands.end() || found->word != word) return 3;
    return static_cast<int>(found->number);
}

// The ten chat macros, the emotion words a typed line may be, and the hot-key lists' queries.
#pragma once
#include <string>
#include <vector>

#include "context/hot_key_info.h"

class CChatMacros {
public:
    static constexpr int kChatMacros = 10;

    void InitEmotionWords();
    bool ReqEmotionByMsgStr(const char* line);
    HotKeyInfo GetHotKey(int list, int position) const;
    int GetOriginalHotKeyListSize(int list) const;
    // The hot-key id of a list's shown entry, stepping over the hidden ids; -1 past the list.
    int GetOriginalHotKeyListSize2(int list, int shownRow) const;

    std::vector<std::string> m_chatMacros;
};

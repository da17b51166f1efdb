// The tip lists: the tips of the day and the guild tips, each read once from its file.
#pragma once
#include <string>
#include <vector>

#include "core/static_object.h"

class CTipList {
public:
    using Tip = std::vector<std::string>;  // its lines

    // True when the file was read; tried only once either way.
    bool LoadTipsOfTheDay();
    // An index outside the list gives the first tip; an empty list gives an empty tip.
    const Tip& GetTip(int n);
    int GetTipCount();

    // 1 when "GuildTip.txt" was read, else 0; tried only once either way.
    int LoadGuildTips();
    // Every guild tip, read first when that has not been tried.
    std::vector<Tip> GetGuildTip();

    // Lines up to each '#' make one tip; text after the last '#' belongs to none.
    static std::vector<Tip> ParseTips(const std::string& text);

private:
    bool m_loaded = false;
    std::vector<Tip> m_tips;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CTipList> g_tipListObject;
extern CTipList& g_tipList;
// The guild instance, which the guild tip window reads.
extern CStaticObject<CTipList> g_guildTipListObject;
extern CTipList& g_guildTipList;

// The tips of the day, read once from the service's tip file.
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

    // Lines up to each '#' make one tip; text after the last '#' belongs to none.
    static std::vector<Tip> ParseTips(const std::string& text);

private:
    bool m_loaded = false;
    std::vector<Tip> m_tips;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CTipList> g_tipListObject;
extern CTipList& g_tipList;

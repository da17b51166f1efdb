// The lines pets and monsters say, picked from the talk tables.
#pragma once
#include <cstdint>
#include <string>

class CTalkLines {
public:
    // "name : text" with one leading and one trailing tab dropped; empty when the speaker has no
    // name. replace swaps the words a line uses for a male player for the female ones.
    void FormatTalkLine(const char* text, std::string& out, uint32_t actor, int replace) const;
    // One line picked at random for the situation; empty when the document holds none.
    void GetPetTalkText(int job, int hungerLevel, int situation, std::string& out);
    void GetMonsterTalkText(int job, int situation, int skill, std::string& out, uint32_t actor);
};

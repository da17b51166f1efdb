// A monster's information as the server sent it (window 77): name, level, HP, defences, size, race,
// element, the nine element percentages and its picture.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "ui/frame_wnd.h"

// The first bytes of the monster-information packet, read field by field.
struct MonsterInfoRecord {
    static constexpr size_t kSize = 29, kElements = 9;
    int16_t job = 0, level = 0, size = 0;
    int32_t hp = 0;
    int16_t defence = 0, race = 0, magicDefence = 0, element = 0;
    std::array<uint8_t, kElements> elementDamage{};

    // A short packet leaves the fields past its end at 0.
    static MonsterInfoRecord Read(std::span<const uint8_t> packet);
};

class UIMonsterInfoWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 79: the packet (val1) and its length (val2); 6 with OK closes.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The race's name, "" outside 0-9; the element's message text, 0 when value mod 20 is past 9.
    static const char* RaceName(int race);
    static int ElementMsg(int element);
    // The monster's sprite name, "" for a class outside the job-name table.
    static std::string SpriteName(int job);

    MonsterInfoRecord m_record;

private:
    void DrawValues();
    void DrawElementBoxes();
    void DrawPicture();
};

// The still picture of a quest's NPC with its name; a click guides the player to the NPC.
#pragma once
#include <cstdint>
#include <string>

#include "ui/window.h"

class UIStaticText;

class UIQuestInfoNpcWnd final : public UIWindow {
public:
    // The box the picture is fitted into, above the name.
    static constexpr int kPictureW = 75, kPictureH = 125;

    void Create(int w, int h);
    // A sprite already shown keeps its picture and its name.
    void SetNpc(const std::string& name, const std::string& spriteName);
    void SetNavTarget(const std::string& mapName, int cellX, int cellY);

    void OnDraw() override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_spriteName;
    std::string m_mapName;
    int32_t m_cellX = 0;
    int32_t m_cellY = 0;
    UIStaticText* m_nameText = nullptr;
};

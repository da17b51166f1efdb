// The guild window's skill page (63, tab 3): the guild's skills with icon, level and SP cost; the
// master raises them with the guild's skill points, any member uses a learned one, and the menu
// opens a skill's description.
#pragma once
#include <cstdint>
#include <vector>

#include "data/player_skill_info.h"
#include "ui/menu_entry.h"
#include "ui/windows/community/guild_wnd.h"

class UIGuildSkillWnd : public UIGuildListWnd {
public:
    static constexpr int kRaiseButtons = 7, kRowHeight = 34, kFirstRowTop = 41;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetTabIndex() override { return 3; }

    // The list index of the skill under the page point, -1 for none.
    int HitTest(int x, int y) const;
    // The page's skill at the list index, or null.
    PlayerSkillInfo* SkillAt(int index);

    UIBitmapButton* m_useButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIBitmapButton* m_raiseButtons[kRaiseButtons] = {};
    int32_t m_selected = -1;
    std::vector<PlayerSkillInfo> m_skills;
    std::vector<MenuEntry> m_menu;

private:
    int ListCount() const override { return int(m_skills.size()); }
    void Rebuild();
    // Each visible row's raise button while the master can spend a point on its skill.
    void PlaceRaiseButtons();
    void Select(int index);
    void Raise(int row);
    void UseSelected();
    void Use(const PlayerSkillInfo* skill);
    void OpenMenu();
    void PickMenu(int index);
    void DrawSkill(const PlayerSkillInfo& skill, int index, int x0, int y0);
};

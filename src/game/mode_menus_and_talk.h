// The game mode's menus and talks: the actor menu's commands, the NPC talk and the busy flags that hold
// other requests back, and the proposal answered.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ModeMenusAndTalk {
    // The NPC whose talk is open (the NPC talk flag is m_uiBusyA).
    uint32_t m_talkingNpcId = 0;
    std::vector<int32_t> m_menuCommands;
    std::string m_menuText;
    int32_t m_uiBusyA = 0, m_uiBusyB = 0;
    uint32_t m_proposalIds[2] = {};
    uint32_t m_menuActorId = 0;
};

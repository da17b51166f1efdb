// The game mode's balloons: the name balloons of the hovered and the targeted actor, the quest progress,
// broadcast and state-icon balloons, and the player's gauge.
#pragma once
#include <cstdint>

class UINameBalloonText;
class UIPlayerGage;
class UITransBalloonText;

struct ModeNameBalloons {
    int32_t m_tooltipIconId = -1;
    UINameBalloonText* m_hoverNameBalloon = nullptr;  // windows of the window manager
    UINameBalloonText* m_targetNameBalloon = nullptr;
    UITransBalloonText* m_questProgressBalloon = nullptr;
    UIPlayerGage* m_playerGauge = nullptr;
    uint32_t m_questBalloonTime = 0;
    int32_t m_hoverBalloonPlaced = 0, m_targetBalloonPlaced = 0;
    uint32_t m_hoverBalloonActorId = 0;
    int32_t m_hoverBalloonW = 0, m_hoverBalloonH = 0;
    int32_t m_nameBalloonStyle = 0;
    UITransBalloonText* m_stateIconTooltip = nullptr;
    UITransBalloonText* m_broadcastBalloon = nullptr;
    uint32_t m_broadcastBalloonTime = 0;
};

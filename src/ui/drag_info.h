// The record of what the player drags (an item, a skill, a line of a shop list) and where it lands.
#pragma once

class UIWindow;

// Least stand-in until the game mode's drag is built: only the drop target the manager sets.
struct DragInfo {
    UIWindow* m_dropTarget = nullptr;
};

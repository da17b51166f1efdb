// UIMapPort: the game mode's minimap switches the map windows read and change.
#pragma once
#include <functional>

// Each hook may be empty: the minimap then is hidden, unzoomed and without town marks.
struct UIMapPort {
    // The minimap-zoom flag the window factory reads.
    std::function<bool()> isMinimapZoomOn;
    // The game mode shows its minimap.
    std::function<bool()> isMiniMapShown;
    // Switches the town marks on the minimap; whether they are shown now.
    std::function<bool()> toggleTownMarks;

    bool IsMinimapZoomOn() const { return isMinimapZoomOn && isMinimapZoomOn(); }
    bool IsMiniMapShown() const { return isMiniMapShown && isMiniMapShown(); }
    bool ToggleTownMarks() const { return toggleTownMarks && toggleTownMarks(); }
};

extern UIMapPort& g_uiMap;

// The part of the map's overview picture that the mini-map shows.
#pragma once

class CGameMode;

// Left, top, right, bottom as fractions of the picture.
struct MiniMapWindow {
    float left, top, right, bottom;
    bool operator==(const MiniMapWindow&) const = default;
};

// The window of 1 / zoom around the fraction (u, v), kept inside the picture with its size.
MiniMapWindow MiniMapWindowAround(float u, float v, float zoom);
// The picture's window around the player in the upper right corner, then its marks.
void DrawMiniMapMarks(CGameMode& mode);

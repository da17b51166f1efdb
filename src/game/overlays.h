// The game mode's overlays: the game-grade notice, the battleground score and the screen distortion.
#pragma once
#include <cstdint>

#include "core/static_object.h"

class CActRes;
class CSceneRenderer;
class CSprRes;

struct OverlayState {
    // Game-grade notice: phase 0 idle, 1 fading in, 2 fading out; alpha 0..220.
    uint8_t gameGradePhase = 0;
    int32_t gameGradeAlpha = 0;
    // Screen distortion, set by the actor code: cycles left, mode (0 repeat rows, 1 repeat rows
    // shifted sideways, 2 none) and the band step (2..16).
    int32_t distortionCycles = 0;
    uint8_t distortionMode = 0;
    int16_t distortionStep = 2;
};

// Built and destroyed by the static-object list.
extern CStaticObject<OverlayState> g_overlayStateObject;
extern OverlayState& g_overlayState;

// The overlays, between the renderer's DrawFrame and Flip: what they queue is drawn with the next
// frame; the distortion works on the frame just drawn.
void DrawOverlays(CSceneRenderer& renderer);
// Korean service: the game-grade picture fades in at every full hour and out from second 10.
void DrawGameGradeNotice(CSceneRenderer& renderer);
// The two teams' pictures and scores (0..99 shown) of a battleground map.
void DrawBattleScore(const CSceneRenderer& renderer);

// Advances the notice by the local clock's minute and second; true when it is to be drawn.
bool StepGameGradeNotice(int minute, int second);
// One frame of the distortion over locked screen rows; nextShift gives s (0..7) for each shifted row.
void DistortRows(uint8_t* pixels, int pitch, int height, int (*nextShift)());
// The score digits of DrawBattleScore (action = digit) for a screen of that width.
void DrawBattleScoreDigits(int width, const CActRes* act, const CSprRes* spr);

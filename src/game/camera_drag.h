// The camera dragged with the secondary button.
#pragma once

class CGameMode;

void ProcessCameraDrag(CGameMode& mode);

// CNavigation: what the client context, the text viewer and the camera ask of the navigation system,
// which sits on the quest floor above them.
#pragma once
#include <string>

class CLuaHost;
struct Matrix;

// The navigation manager implements it; the composition root registers it.
class CNavigation {
public:
    // Rebuilds the route graph from the navigation scripts loaded into the host.
    virtual bool LoadNaviGraph(CLuaHost* host) = 0;
    // Starts guiding the player to the target, with the six numbers of a navigation link.
    virtual void StartNavigation(const std::string& target, int v1, int v2, int v3, int v4, int v5,
                                 int v6) = 0;
    // Draws the current route into the scene with the view matrix.
    virtual void RenderRoute(const Matrix& view) = 0;
    // The player's actor set out for the cell.
    virtual void OnPlayerMove(int cellX, int cellY) = 0;

protected:
    ~CNavigation() = default;
};

// The registered navigation; null before registration.
CNavigation* GetNavigation();
void SetNavigation(CNavigation* navigation);

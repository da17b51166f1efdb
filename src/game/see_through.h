// The see-through pass's pieces: the screen row the ray aims at, and the marking of every model
// that allows it along a ray of limited length.
#pragma once
#include <cstdint>

class CGameMode;
class CQuadTreeNode;
struct Ray;

// 23 rows of a 480-row screen above the player's screen point, whole rows toward zero.
int32_t SeeThroughScreenY(int32_t playerScreenY, int32_t screenHeight);
// Each model instance in a leaf the ray crosses is marked hidden when it allows it and the ray
// meets its box within ray.length.
void HideModelsOnRay(CQuadTreeNode& root, const Ray& ray);
// The models between the camera and the player hidden for the frame.
void HideModelsOverPlayer(const CGameMode& mode);

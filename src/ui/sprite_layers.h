// Helpers of the windows that stand a character up from its layers: resources looked up only when
// the data holds them, and the offset that fits one layer onto another by their anchor points.
#pragma once
#include <string>

#include "res/action_res.h"
#include "res/resource_cache.h"

// The resource at path, or null when the path is empty or the data lacks it, so missing looks draw nothing.
template <class Res>
Res* FindLayerRes(const std::string& path) {
    if (path.empty()) return nullptr;
    CResourceCache& cache = CResourceCache::GetInstance();
    if (!cache.IsExist(path.c_str())) return nullptr;
    return dynamic_cast<Res*>(cache.Get(path.c_str()));
}

// The offset that lays layer's first anchor onto onto's, when both have one and their ids agree.
inline bool LayerAnchorOffset(const CMotion* onto, const CMotion& layer, int& dx, int& dy) {
    if (!onto || onto->m_attachInfo.empty() || layer.m_attachInfo.empty()) return false;
    if (onto->m_attachInfo[0].attr != layer.m_attachInfo[0].attr) return false;
    dx = onto->m_attachInfo[0].x - layer.m_attachInfo[0].x;
    dy = onto->m_attachInfo[0].y - layer.m_attachInfo[0].y;
    return true;
}

inline bool IsEitherOf(int view, int a, int b) { return view == a || view == b; }

// Two middle headgear looks are drawn 7 pixels higher than their sprites place them.
inline int MiddleHeadgearRaise(int middleView) { return IsEitherOf(middleView, 181, 197) ? 7 : 0; }

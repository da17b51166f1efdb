// The shared behaviour of resources: use counting, time stamps and the load-error box.
#include "res/res.h"

#include <cstdio>

#include "core/error_box.h"
#include "res/res_clock.h"

bool CRes::Query(int32_t, int32_t, int32_t) { return false; }

void CRes::OnLoadError(const char* name) {
    char text[256];
    std::snprintf(text, sizeof text, "ResourceError : Can't find file %s\n", name);
    ShowErrorBox(text);
}

int32_t CRes::Release() {
    Touch();
    return --m_useCount;
}

void CRes::SetName(const char* path, int32_t typeIndex) {
    m_name.Set(path);
    m_typeIndex = typeIndex;
    Touch();
}

void CRes::Touch() { m_lastUseTime = ResNowMs(); }

// Least stand-in for the client context; Reset records the program folder as the real one does.
#include "context/client_context.h"

#include "context/client_size.h"
#include "platform/fs.h"
#include "platform/registry.h"

CStaticObject<CClientContext> g_clientContextObject;
constinit CClientContext& g_clientContext = g_clientContextObject.Object();

void CClientContext::Reset() {
    platform::registry::SetString(platform::registry::Root::CurrentUser, "Software\\Solvane\\QuarnellOnline",
                                  "QelPath", platform::fs::ProgramDirectory());
    m_options = ClientOptions{};
}

void CClientContext::Create() {
    if (!m_options.isFullScreenMode) {
        g_clientWidth = m_options.width;
        g_clientHeight = m_options.height;
    }
}

int CClientContext::GetOptionInt(const char*, int defaultValue) { return defaultValue; }

void CClientContext::UnderscoreToSpace(const std::string& text, std::string& out) {
    out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c & 0x80)
            ++i;  // a double-byte character's trail byte is never an underscore
        else if (c == '_')
            out[i] = ' ';
    }
}

void CClientContext::SetStartPosition(int x, int y, int dir) {
    m_startX = x;
    m_startY = y;
    m_startDir = dir;
}

std::string CClientContext::MakeRswName(const std::string& name) {
    if (name.size() <= 4) return name;
    return name.substr(0, name.size() - 3) + "rsw";
}

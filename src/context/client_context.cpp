// Least stand-in for the client context; Reset records the program folder as the real one does.
#include "context/client_context.h"

#include "platform/fs.h"
#include "platform/registry.h"

CStaticObject<CClientContext> g_clientContextObject;
constinit CClientContext& g_clientContext = g_clientContextObject.Object();

void CClientContext::Reset() {
    platform::registry::SetString(platform::registry::Root::CurrentUser, "Software\\Solvane\\QuarnellOnline",
                                  "QelPath", platform::fs::ProgramDirectory());
    m_options = ClientOptions{};
}

void CClientContext::Create() {}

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

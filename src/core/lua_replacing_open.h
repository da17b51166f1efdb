// Files the scripts write (key settings, window layouts) are the player's: a script's io.open for
// writing writes a temporary file beside the named one, and closing it puts it in place at once,
// so a kill or a full disk midway leaves the old file whole.
#pragma once
#include <string>
#include <string_view>

struct lua_State;

// Wraps io.open of the state; the io library must be open.
void ReplaceFilesOpenedForWriting(lua_State* L);

// While one lives, a script's file written under the name given is not put in place on close: what
// the script wrote is kept here, for a caller that adds to it and writes the file once.
class CScriptFileCapture {
public:
    explicit CScriptFileCapture(std::string_view name);
    ~CScriptFileCapture();
    CScriptFileCapture(const CScriptFileCapture&) = delete;
    CScriptFileCapture& operator=(const CScriptFileCapture&) = delete;

    // Whether a script wrote the file whole, and what it wrote last.
    bool Written() const { return m_written; }
    const std::string& Text() const { return m_text; }
    // Takes the text of a script's closed temporary file under path and removes the file; false
    // when no capture is of that path.
    static bool Take(const std::string& path, const std::string& temp);

private:
    std::string m_path, m_text;
    bool m_written = false;
};

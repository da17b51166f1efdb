// Files the player keeps that cannot be saved: the settings live on in memory only, and the player
// should learn once which file and why, not at every save.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Logs "Settings cannot be saved to <path>: <reason>" the first time a save of that file fails this
// session (the name resolved as the file layer does); true then, so a caller with a box of its own
// shows it once too.
bool ReportUnsavedFile(std::string_view name, const std::string& reason);
// Logs "Damaged settings in <path> kept aside as <aside>": the player who finds defaults learns why,
// and where the old file went. Both names resolved and whole, as above.
void ReportSetAsideFile(std::string_view name, std::string_view aside);
// Copies a damaged settings file that its defaults are about to replace to "<name>.bad" and reports
// it as above, once a session; false when no copy was made (no file, an empty one, or a failed write).
bool KeepDamagedFileAside(std::string_view name);
// A new session: every file may be reported again.
void ForgetUnsavedFiles();

}  // namespace platform

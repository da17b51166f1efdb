// Names of folders' entries by their lower-case form, remembered while the folder stays unchanged.
#pragma once
#include <string>
#include <string_view>

namespace platform::fs {

// The entry of folder whose name matches component without regard to ASCII case (the first the
// system reports when several do); empty when none does or the folder cannot be read.
std::string MatchInFolder(const std::string& folder, std::string_view component);

}  // namespace platform::fs

// Files and folders by the client's names: '\' separators, ASCII case ignored on lookup.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

// Turns a client name into a path on disk: backslashes become '/', ".." takes back the component
// before it as the client's own system did (so "a\\missing\\..\\b" is "a/b"), and each component
// that does not exist as written is matched against its folder without regard to ASCII case.
std::string Resolve(std::string_view name);
// The first path Resolve tries: backslashes turned and ".." steps taken back, no case matched.
std::string AsWritten(std::string_view name);

bool Exists(std::string_view name);
bool IsDirectory(std::string_view name);
// Whether the name itself is a symbolic link (whatever it points at, if anything).
bool IsLink(std::string_view name);
// False with the system's reason in error (when one is given) when the folder could not be made.
bool MakeDirectory(std::string_view name, std::string* error = nullptr);
bool RemoveDirectory(std::string_view name);
bool RemoveFile(std::string_view name);
bool Rename(std::string_view from, std::string_view to);
bool MakeWritable(std::string_view name);
// The file exists and its owner may not write it: what the read-only attribute says elsewhere.
bool IsReadOnly(std::string_view name);

struct DirEntry {
    std::string name;
    bool isDirectory = false;  // a folder, or a link to one
    bool isLink = false;       // the entry itself is a symbolic link
};
// Entries of a folder whose names match a wildcard pattern ('*' and '?', ASCII case ignored),
// "." and ".." included when the pattern matches them, in the order the system reports them.
std::vector<DirEntry> List(std::string_view folder, std::string_view pattern);
bool WildcardMatch(std::string_view pattern, std::string_view name);

std::string CurrentDirectory();
// The folder that holds the running program, without a trailing separator.
std::string ProgramDirectory();

// This program's folder among the user's: "quarnell" in the folder the XDG variable names, or in
// homeFallback under $HOME when the variable is unset or empty (".config" for XDG_CONFIG_HOME).
std::string UserFolder(const char* xdgVariable, const char* homeFallback);

}  // namespace platform::fs

// A file's place as the chat lines tell it to the player.
#include "core/shown_path.h"

#include "platform/fs.h"

std::string ShownPath(std::string_view name, std::string_view gameFolder) {
    const std::string path = platform::fs::Resolve(name);
    const std::string folder = gameFolder.empty() ? std::string() : platform::fs::Resolve(gameFolder);
    if (folder.empty() || path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
        path[folder.size()] != '/')
        return path;
    return path.substr(folder.size() + 1);
}

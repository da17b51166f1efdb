// The temporary game folder.
#include "support/game_folder.h"

#include <algorithm>

#include "core/file.h"
#include "writers/archive_writer.h"

namespace testing_support {

namespace {

// Backslashes are ordinary name characters to a POSIX file system, so they become slashes:
// "texture\\a.bmp" turns into "data/texture/a.bmp".
std::string DataPath(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return "data/" + name;
}

}  // namespace

// The old working folder is saved in the initialiser list, before the body changes it.
GameFolder::GameFolder() : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(path());
}

// The body runs before m_dir is destroyed, so the archives are closed and the process has left the
// folder by the time it is removed.
GameFolder::~GameFolder() {
    g_archiveSet.RemoveAll();
    std::filesystem::current_path(m_previous);
}

void GameFolder::Put(const std::string& name, const std::string& bytes) const {
    WriteFile(m_dir / name, bytes);
}

void GameFolder::PutData(const std::string& name, const std::string& bytes) const {
    Put(DataPath(name), bytes);
}

void GameFolder::RemoveData(const std::string& name) const {
    std::filesystem::remove(m_dir / DataPath(name));
}

// Entry names go in unchanged: unlike PutData, nothing adds "data" or turns backslashes.
void GameFolder::PutArchive(const std::string& file,
                            const std::vector<std::pair<std::string, std::string>>& entries) const {
    ArchiveWriter writer;
    for (const auto& [name, content] : entries) writer.Add(name, content);
    Put(file, writer.Finish());
}

}  // namespace testing_support

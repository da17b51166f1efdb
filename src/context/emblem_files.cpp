// The guild emblem cache: the names of emblem files and the writing of received emblems.
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context/resource_names.h"
#include "core/text_utils.h"
#include "data/guild_info.h"
#include "platform/file_io.h"
#include "platform/fs.h"

namespace {

// The prefix comes from the server: nothing in it may leave the cache folder or widen the
// pattern that deletes old versions. Reading and writing both name files through this.
std::string EmblemSafePrefix(const std::string& prefix) {
    std::string safe = prefix;
    for (size_t i = 0; i < safe.size(); ++i) {
        const char c = safe[i];
        const bool dots =
            c == '.' && ((i + 1 < safe.size() && safe[i + 1] == '.') || (i > 0 && prefix[i - 1] == '.'));
        if (c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || dots) safe[i] = '_';
    }
    return safe;
}

}  // namespace

std::string CResourceNames::MakeEmblemFileName(int guildId, int version) const {
    if (version <= 0) return FormatStr("..\\data\\texture\\effect\\flagGraffiti%d.ebm", guildId);
    return FormatStr("%s_%d_%d.ebm", EmblemSafePrefix(m_emblemPrefix).c_str(), guildId, version);
}

std::string CResourceNames::EmblemTempFolder() {
    const std::string base = g_clientContext.Owners().getProgramFolder
                                 ? g_clientContext.Owners().getProgramFolder()
                                 : platform::fs::CurrentDirectory();
    return base + "\\_tmpEmblem\\";
}

void CResourceNames::MakeEmblemTempFiles(const uint8_t* data, size_t length, int guildId, int version) {
    if (g_clientContext.IdClasses().IsPlayerGuildId(guildId)) g_guildInfoObject.Object().m_emblemId = version;
    const std::string folder = EmblemTempFolder();
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder)) return;
    const std::string prefix = EmblemSafePrefix(m_emblemPrefix);
    for (const platform::fs::DirEntry& entry :
         platform::fs::List(folder, FormatStr("%s_%d_*.ebm", prefix.c_str(), guildId))) {
        if (entry.isDirectory) continue;
        platform::fs::MakeWritable(folder + entry.name);
        platform::fs::RemoveFile(folder + entry.name);
    }
    platform::File file;
    if (file.Open(folder + MakeEmblemFileName(guildId, version), platform::FileMode::Replace) &&
        file.Write(data, static_cast<uint32_t>(length)))
        file.Commit();
}

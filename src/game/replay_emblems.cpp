// The replay's emblem chunk: the known name records, the player's guild and the emblem files of
// the guilds in view, written back into the emblem cache on playback.
#include <algorithm>
#include <string>
#include <string_view>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/resource_names.h"
#include "core/byte_reader.h"
#include "data/guild_info.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "game/replay_chunks.h"
#include "game/replay_state_steps.h"
#include "platform/file_io.h"
#include "platform/fs.h"
#include "world/world.h"

namespace {

// Saves guild emblems and actor name records into a replay chunk and restores them on playback.
// When writing, SaveEmblemFile is called for the player's guild and then for each actor in the
// world, and it passes over files the chunk already has. When reading, ReadReplayEmblems hands
// each record on by its tag: files go to the emblem folder, names replace the mode's table, and
// the guild values go to the player and the shared guild info. Both directions use the same name
// test, and the guild id has to come before the emblem version.
constexpr std::string_view kReplayEmblemSuffix = ".ebm";
constexpr size_t kReplayLongestEmblemName = 255;
// 1048576 bytes; a larger emblem file is left out of the recording.
constexpr uint32_t kReplayLargestEmblemFile = 1 << 20;

// Cuts "_<digits>" off the end of the text; false when it does not end so.
bool DropNumberSuffix(std::string_view& text) {
    // Counts digits from the end: for "a_12_3" it finds one, sees the underscore before it and
    // leaves "a_12".
    size_t digits = 0;
    while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
           text[text.size() - 1 - digits] <= '9')
        ++digits;
    // The size test comes before the character test because a text of digits alone has nothing in
    // front of them: "123" has 3 digits, 4 is more than its size, and the read before its start is
    // not made. On false the text is unchanged.
    if (digits == 0 || digits + 1 > text.size() || text[text.size() - 1 - digits] != '_') return false;
    text.remove_suffix(digits + 1);
    return true;
}

// A name the emblem cache makes ("<prefix>_<guild>_<version>.ebm") with nothing in it that leaves
// the cache folder: names in a replay file are not trusted.
bool IsBareEmblemName(std::string_view name) {
    if (name.empty() || name.size() > kReplayLongestEmblemName || !name.ends_with(kReplayEmblemSuffix))
        return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The length 6 is given because the set includes the zero byte, where a plain C string would
    // end.
    if (name.find_first_of(std::string_view("\\/:*?\0", 6)) != std::string_view::npos) return false;
    name.remove_suffix(kReplayEmblemSuffix.size());
    // The first call takes off the version and the second the guild: "a_12_3" becomes "a_12" and
    // then "a". A name with one number, such as "a_3", fails the second call.
    return DropNumberSuffix(name) && DropNumberSuffix(name);
}

bool ReadEmblemFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    platform::File file;
    if (!file.Open(path, platform::FileMode::Read)) return false;
    const uint64_t size = file.Size();
    // Tested before the buffer is sized, so a huge file does not cost its memory first.
    if (size > kReplayLargestEmblemFile) return false;
    bytes.resize(static_cast<size_t>(size));
    uint32_t done = 0;
    // An empty file counts as read without a call to Read. Otherwise the byte count must match, so
    // a short read fails.
    return bytes.empty() || (file.Read(bytes.data(), static_cast<uint32_t>(size), &done) && done == size);
}

// The name of a 13002 record's blob, or empty for one whose name runs past it.
std::string_view EmblemBlobName(std::span<const uint8_t> blob, std::span<const uint8_t>& content) {
    // The blob is a 32-bit name length, the name and then the file's bytes up to the end.
    ByteReader reader(blob.data(), blob.size());
    const uint32_t length = reader.U32();
    const uint8_t* name = reader.Take(length);
    // On failure content is left as the caller had it, so look at the name first.
    if (!reader.Ok()) return {};
    content = blob.subspan(4 + length);
    // The name and the content both point into the blob and are valid only as long as its bytes
    // are.
    return {reinterpret_cast<const char*>(name), length};
}

// SaveEmblemFile asks this while the chunk is still being built and has no end tag yet, so the
// walk's own result is not used and just the records it visits count.
bool ChunkHasEmblem(std::span<const uint8_t> chunk, std::string_view name) {
    bool found = false;
    WalkTaggedBlock(chunk, kReplayEmblemsStart, kReplayEmblemsEnd, [&](const TaggedRecord& record) {
        std::span<const uint8_t> content;
        if (record.tag == kReplayEmblemFile && EmblemBlobName(record.payload, content) == name) found = true;
    });
    return found;
}

// A 32-bit length and the bytes, without a closing zero; EmblemBlobName and ReadNameRecords read
// this form.
void AppendNameRecordText(std::vector<uint8_t>& out, const std::string& text) {
    AppendU32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A count, then for each record its id and its texts. No number of texts is stored:
// ReadNameRecords expects four, so the two must change together.
void WriteNameRecords(const CGameMode& mode, std::vector<uint8_t>& out) {
    AppendU32(out, static_cast<uint32_t>(mode.Names().m_nameRecords.size()));
    for (const auto& [id, texts] : mode.Names().m_nameRecords) {
        AppendU32(out, id);
        for (const std::string& text : texts) AppendNameRecordText(out, text);
    }
}

void SaveEmblemFile(std::vector<uint8_t>& out, int32_t guildId, int32_t version) {
    // An id of 0 or less has no emblem to store.
    if (guildId <= 0) return;
    const std::string name = g_clientContext.ResourceNames().MakeEmblemFileName(guildId, version);
    // Playback writes back only bare names, so no other is stored.
    if (!IsBareEmblemName(name) || ChunkHasEmblem(out, name)) return;
    std::vector<uint8_t> content;
    // A file that is missing, too large or cut short is simply left out, and the rest of the chunk
    // is written as usual.
    if (!ReadEmblemFileBytes(CResourceNames::EmblemTempFolder() + name, content)) return;
    std::vector<uint8_t> blob;
    AppendNameRecordText(blob, name);
    blob.insert(blob.end(), content.begin(), content.end());
    AppendTagged(out, kReplayEmblemFile, blob);
}

void WriteEmblemTemp(std::span<const uint8_t> blob) {
    std::span<const uint8_t> content;
    const std::string_view name = EmblemBlobName(blob, content);
    // Also stops a blob whose name runs past its end, since that gives an empty name.
    if (!IsBareEmblemName(name)) return;
    const std::string folder = CResourceNames::EmblemTempFolder();
    const std::string path = folder + std::string(name);
    // A file already in the folder stays as it is and is not replaced by the recorded one.
    if (platform::fs::Exists(path)) return;
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder)) return;
    platform::File file;
    // Whole or not at all: a cut file would stand for the emblem from then on.
    if (file.Open(path, platform::FileMode::Replace) &&
        file.Write(content.data(), static_cast<uint32_t>(content.size())))
        file.Commit();
}

}  // namespace

void WriteReplayEmblems(CGameMode& mode, std::vector<uint8_t>& out) {
    AppendTagged(out, kReplayEmblemsStart);
    // With no records the tag is left out, so playback does not replace the mode's table with an
    // empty one.
    if (!mode.Names().m_nameRecords.empty()) {
        std::vector<uint8_t> blob;
        WriteNameRecords(mode, blob);
        AppendTagged(out, kReplayNameRecords, blob);
    }
    const CGuildInfo& guild = g_guildInfoObject.Object();
    // The player actor's own values come first; the shared guild info stands in when there is no
    // player.
    CGameActor* player = mode.GetPlayer();
    const int32_t guildId = player ? player->GetGuildId() : guild.m_guildId;
    const int32_t version = player ? player->GetEmblemVersion() : guild.m_emblemId;
    SaveEmblemFile(out, guildId, version);
    // The id goes before the version because the reader applies both when it meets the version.
    AppendTaggedU32(out, kReplayGuildId, static_cast<uint32_t>(guildId));
    AppendTaggedU32(out, kReplayEmblemVersion, static_cast<uint32_t>(version));
    if (mode.m_world)
        for (CGameActor* actor : mode.m_world->m_actors)
            SaveEmblemFile(out, actor->GetGuildId(), actor->GetEmblemVersion());
    AppendTagged(out, kReplayEmblemsEnd);
}

int32_t ReadReplayEmblems(CGameMode& mode, std::span<const uint8_t> chunk) {
    // Lives outside the walk so that the id from one record is still known when the version's
    // record comes.
    int32_t guildId = 0;
    return WalkTaggedBlock(chunk, kReplayEmblemsStart, kReplayEmblemsEnd, [&](const TaggedRecord& record) {
        ByteReader value(record.payload.data(), record.payload.size());
        switch (record.tag) {
            case kReplayEmblemFile: WriteEmblemTemp(record.payload); break;
            case kReplayNameRecords: ReadNameRecords(mode, record.payload); break;
            case kReplayGuildId: guildId = value.I32(); break;
            case kReplayEmblemVersion: {
                const int32_t version = value.I32();
                // A payload too short for the version leaves the player and the guild info
                // unchanged.
                if (!value.Ok()) break;
                if (CGameActor* player = mode.GetPlayer()) player->SetGuildEmblem(guildId, version);
                CGuildInfo& guild = g_guildInfoObject.Object();
                guild.m_guildId = guildId;
                guild.m_emblemId = version;
                break;
            }
            default: break;
        }
    });
}

void ReadNameRecords(CGameMode& mode, std::span<const uint8_t> blob) {
    // Read whole before anything is replaced: a count or length past the blob drops it all.
    ByteReader reader(blob.data(), blob.size());
    std::map<uint32_t, std::array<std::string, 4>> records;
    // The loop also ends when the reader runs out, so a count far larger than the blob does not
    // keep it turning.
    for (uint32_t count = reader.U32(); reader.Ok() && count > 0; --count) {
        const uint32_t id = reader.U32();
        std::array<std::string, 4> texts;
        for (std::string& text : texts) {
            const int32_t length = reader.I32();
            // Zero means an empty text with no bytes to take. A negative length is treated the
            // same way, before the cast below could turn it into a huge size.
            if (length <= 0) continue;
            const uint8_t* bytes = reader.Take(static_cast<size_t>(length));
            if (bytes) text.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        }
        // A record cut off in the middle is not kept; when an id occurs twice, the later one wins.
        if (reader.Ok()) records[id] = std::move(texts);
    }
    if (reader.Ok()) mode.Names().m_nameRecords = std::move(records);
}

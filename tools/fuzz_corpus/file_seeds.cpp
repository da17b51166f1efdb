// Seeds of the other readers: archives, the text tables, XML, the lexicon, Lua chunks, packets and
// the interface's replay blocks.
#include <lua.hpp>

#include "context/prohibition_log_file.h"
#include "core/lua_chunk.h"
#include "core/tagged_records.h"
#include "net/connection.h"
#include "replay/replay_mgr.h"
#include "seeds.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_room_wnd.h"
#include "writers/archive_writer.h"
#include "writers/byte_writer.h"
#include "writers/game_packet_writer.h"
#include "writers/item_record_writer.h"
#include "writers/msg_table_writer.h"
#include "writers/thai_lexicon_writer.h"

namespace {

// Builds the same four entries once per version number, so the three archives differ only in what
// the version changes. Among them the entries cover a stored text, a 300-byte run of one letter in
// a nested folder and one text under each of the two ciphers.
std::vector<std::string> Archives() {
    std::vector<std::string> out;
    for (uint32_t version : {0x0200u, 0x0103u, 0x0100u}) {
        ArchiveWriter writer(version);
        // This is the one entry added with false as its third argument, so its text goes in stored
        // as it is.
        writer.Add("data\\a.txt", "plain text, stored", false);
        writer.Add("data\\sprite\\b.spr", std::string(300, 'b'), true);
        writer.Add("data\\c.gnd", "enciphered with A", true, ArchiveCipher::A);
        writer.Add("data\\d.rsw", "enciphered with B, a little longer than one block", true,
                   ArchiveCipher::B);
        out.push_back(writer.Finish());
    }
    return out;
}

// Serves as a seed for two targets, the plain XML reader and the client_info reader, so a change
// here alters both. It holds an empty element (readfolder), repeated siblings (image, admin) and
// lists nested inside the connection.
const char* kClientInfo =
    "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n"
    "<clientinfo>\n"
    "\t<servicetype>america</servicetype>\n"
    "\t<servertype>primary</servertype>\n"
    "\t<readfolder/>\n"
    "\t<loading><image>a.jpg</image><image>b.jpg</image></loading>\n"
    "\t<connection>\n"
    "\t\t<display>Fuzz</display>\n"
    "\t\t<address>127.0.0.1</address>\n"
    "\t\t<port>6900</port>\n"
    "\t\t<version>1</version>\n"
    "\t\t<langtype>1</langtype>\n"
    "\t\t<registrationweb>www.example.com</registrationweb>\n"
    "\t\t<aid><admin>2000001</admin><admin>2000002</admin></aid>\n"
    "\t</connection>\n"
    "</clientinfo>\n";

// A few functions, tables and every constant kind, compiled by this machine's Lua.
std::vector<std::string> LuaChunks() {
    // The table constructor mixes whole and fractional numbers, both booleans, nil and a string.
    // The function inner reads greeting from two levels up, which puts nested functions and
    // captured variables in the chunk, and the last line adds a loop with a branch.
    const char* script =
        "local greeting = 'hello'\n"
        "numbers = { 1, 2.5, true, false, nil, 'text' }\n"
        "function join(a, b) local function inner(x) return greeting .. x end return inner(a) .. b end\n"
        "for i = 1, 3 do numbers[i] = numbers[i] or i end\n";
    // The state serves only to compile: the script is loaded and dumped but never run, so no
    // libraries are opened in it.
    lua_State* state = luaL_newstate();
    std::string native;
    // A successful load leaves the compiled function on top of the stack, which is where lua_dump
    // looks for it. If the load fails, native stays empty.
    if (luaL_loadstring(state, script) == 0)
        lua_dump(
            state,
            [](lua_State*, const void* p, size_t n, void* out) {
                // Lua hands the chunk over in several pieces, so each one is appended to the
                // string that arrives through the out pointer.
                static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
                // Zero tells lua_dump to go on; any other value would stop the dump early.
                return 0;
            },
            &native);
    // The dumped bytes already belong to native, so the state can go before they are converted.
    lua_close(state);
    std::vector<uint8_t> narrow;
    std::string why;
    ConvertLuaChunk(std::span(reinterpret_cast<const uint8_t*>(native.data()), native.size()), 4, narrow,
                    why);
    // Both forms become seeds: the chunk as this machine's Lua dumps it and the one
    // ConvertLuaChunk makes of it. The strings are built from sizes and iterators, so the zero
    // bytes in a binary chunk survive.
    return {native, std::string(narrow.begin(), narrow.end())};
}

// A stream of fixed-length packets and variable-length ones, after the three choice bytes.
std::string Packets() {
    ByteWriter w;
    // The login seeds feed the same target and name its three bytes in order: piece size,
    // receiving buffer and state. The piece size here equals theirs, while the other two differ.
    w.U8(0x40);
    w.U8(0x20);
    w.U8(0x04);
    for (uint16_t id : {0x0064, 0x007D, 0x0085, 0x0187}) {
        w.U16(id);
        // Counting starts at 2 because the id has already taken two bytes of the registered size.
        // The filler is the low byte of the id, so 0x0187 is followed by 0x87 bytes. The sizes
        // come from the packet-length table, which main sets up before any seeds are made.
        for (int i = 2; i < CConnection::GetPacketSize(id); ++i) w.U8(static_cast<uint8_t>(id));
    }
    for (auto [id, length] :
         {std::pair<uint16_t, uint16_t>{0x0069, 47}, {0x01DC, 4}, {0x0063, 9}, {0x008E, 30}}) {
        w.U16(id);
        // The length counts the whole packet, with the four bytes of id and length in it. So
        // 0x01DC with length 4 has no body at all, and 0x0069 with length 47 gets 43 body bytes,
        // numbered 4 to 46.
        w.U16(length);
        for (int i = 4; i < length; ++i) w.U8(static_cast<uint8_t>(i));
    }
    return w.Str();
}

// The interface's replay blocks as the window manager writes them, each after its reader's choice byte.
std::vector<std::string> UIReplayBlocks() {
    // The first byte picks the reader and the rest is the block as that reader gets it.
    const auto seed = [](uint8_t reader, const std::vector<uint8_t>& bytes) {
        return std::string(1, char(reader)) + std::string(bytes.begin(), bytes.end());
    };
    std::vector<uint8_t> states, texts;
    // Tag 20000 opens the states and 20001, appended last, closes them. Both are records without a
    // body.
    AppendTagged(states, 20000);
    // This body is three loose bytes. The same tag comes again below with a proper run of tagged
    // records inside it, so the reader meets both.
    AppendTagged(states, 20116, std::vector<uint8_t>{1, 2, 3});
    // The NPC talk window's block: a line, its new-page flag.
    std::vector<uint8_t> talk;
    AppendTagged(talk, 22500);
    AppendTagged(talk, 22503, std::vector<uint8_t>{'H', 'i', '.'});
    AppendTagged(talk, 22504, std::vector<uint8_t>{1, 0, 0, 0});
    AppendTagged(talk, 22501);
    // The finished talk block becomes the body of a single record, so tagged records are nested
    // one level deep. It therefore has to be complete before this line.
    AppendTagged(states, 20116, talk);
    // Here the choice window's tag has no body; it returns below with a full block.
    AppendTagged(states, 20117);
    // The NPC choice (17), warp (39) and buy-or-sell (25) blocks: rows, one past the restore buffer.
    const auto textRecords = [](uint16_t open, uint16_t row, uint16_t close,
                                const std::vector<std::string>& texts) {
        // Builds one block as an opening record, a record per row with the bare text as its body,
        // and a closing record. With no rows the two outer records stand next to each other.
        std::vector<uint8_t> block;
        AppendTagged(block, open);
        for (const std::string& text : texts)
            AppendTagged(block, row, std::vector<uint8_t>(text.begin(), text.end()));
        AppendTagged(block, close);
        return block;
    };
    // The outer tag is 20100 plus the window's number: 17 gives 20117, 39 gives 20139 and 25 gives
    // 20125. The 300-letter row is the one that is too long for the restore buffer.
    AppendTagged(states, 20117,
                 textRecords(21900, 21903, 21901, {"Yes", "^nItemID^501", std::string(300, 'c')}));
    AppendTagged(states, 20139, textRecords(21950, 21953, 21951, {"harbour_a", "Random", "cancel"}));
    // An empty list of rows, so this block holds its opening and closing records and nothing
    // between them.
    AppendTagged(states, 20125, textRecords(20850, 20852, 20851, {}));
    AppendTagged(states, 20001);
    // The second number is the byte count of the text that follows, 5 for hello, and must change
    // with it. UIRecords lays its texts out the same way, with 3 before abc.
    for (uint32_t value : {2u, 5u}) AppendU32(texts, value);
    texts.insert(texts.end(), {'h', 'e', 'l', 'l', 'o'});
    AppendU32(texts, 0);
    // One seed per reader, with choice bytes 0 to 3. The second and third blocks are produced by
    // the window manager itself, so they follow its format when that changes.
    return {seed(0, states), seed(1, g_windowMgr.GetReplayOptionBlock()),
            seed(2, UIWindowMgr::GetEmptyReplayBlock()), seed(3, texts)};
}

// The recording clock of the replay seeds.
uint32_t g_replaySeedClockMs = 0;
// Stands in for the recorder's clock. It returns a variable that ReplayFile moves by hand, so the
// time between packets comes from fixed steps and not from how fast the tool runs.
uint32_t ReplaySeedClock() { return g_replaySeedClockMs; }

// A recording as the recorder writes it: a state chunk, the header, then the packets 700 ms apart;
// after the periodic header rewrites asked for, closed or left as a killed recording leaves it.
std::string ReplayFile(const std::vector<std::string>& packets, int periodicRewrites, bool closed) {
    CReplayMgr writer;
    writer.m_clock = &ReplaySeedClock;
    // Set back for each file, since the variable keeps the time at which the previous recording
    // ended.
    g_replaySeedClockMs = 5000;
    auto store = std::make_unique<MemoryReplayStore>();
    // Taken before the store is moved into the writer, since the unique_ptr is empty afterwards.
    // It owns nothing and is good only while the writer keeps the store.
    const MemoryReplayStore* bytes = store.get();
    writer.OpenStore(std::move(store), CReplayMgr::kOpenForWriting);
    writer.SetClientInfo({2021, 3, 4, 0, 5, 6, 7}, "Seedling", "seed_field", 2, 10, 11, 4, 0, 0, 1);
    std::vector<uint8_t> state;
    // The smallest state chunk: an opening and a closing record with no bodies.
    AppendTagged(state, 1000);
    AppendTagged(state, 1001);
    writer.WriteChunkVector(3, state, CReplayMgr::kAppendChunk);
    writer.WriteHeader(CReplayMgr::kHeaderStart);
    writer.BeginPacketChunk();
    // The clock still reads 5000 here, so the first packet is written 700 ms after this call.
    writer.StartClock();
    // The one record written without a stamp. Its first two bytes, low byte first, make the id
    // 0x01D6.
    writer.WriteRecord(std::vector<uint8_t>{0xD6, 0x01, 3, 0}, CReplayMgr::kNoStamp, 0);
    for (const std::string& packet : packets) {
        // The clock moves before the write, so five packets fall at 5700, 6400, 7100, 7800 and
        // 8500.
        g_replaySeedClockMs += 700;
        writer.WriteRecord(std::vector<uint8_t>(packet.begin(), packet.end()), CReplayMgr::kStampNow, 0);
    }
    // One more step puts the end after the last packet: 9200 with five packets, or 5700 with none.
    g_replaySeedClockMs += 700;
    // Comes after the last step of the clock and before the header is written again.
    writer.UpdateElapsed();
    // With a count of zero the header written at the start is the only one, unless the file is
    // closed below.
    for (int i = 0; i < periodicRewrites; ++i) writer.WriteHeader(CReplayMgr::kHeaderPeriodic);
    if (closed) writer.WriteHeader(CReplayMgr::kHeaderFinal);
    // Copies the bytes out while the writer, and with it the store, still exists.
    return std::string(bytes->m_bytes.begin(), bytes->m_bytes.end());
}

// Replay files: closed with real packets for the standing actors and the player, closed with none,
// and unfinished before and after the first periodic rewrite.
std::vector<std::string> ReplayFiles() {
    const std::vector<std::string> packets = {
        game_packets::ActorName(0x95, 7001, "Pebblet"), game_packets::ActorMove(7002, 20, 15, 23, 17, 5000),
        game_packets::ActorAction(7002, 2000001, 5100, 300, 200, 12, 1, 0),
        game_packets::SkillDamage(28, 2000001, 7002, 5200, 40, 3, 1, 6),
        game_packets::PlayerMove(20, 15, 21, 16, 5300)};
    return {ReplayFile(packets, 0, true), ReplayFile({}, 0, true), ReplayFile(packets, 0, false),
            ReplayFile(packets, 1200, false)};
}

// The interface's replay records: a command, a drop, edit texts, a shop title and an open.
std::vector<std::string> UIRecords() {
    // Every record starts with ten bytes: the number 2222, the kind and the length in two bytes
    // each, then the window in four. The length covers those ten bytes and the body together.
    const auto record = [](uint16_t kind, uint16_t length, int32_t windowId, std::vector<uint8_t> body) {
        std::vector<uint8_t> out;
        AppendU16(out, 2222);
        AppendU16(out, kind);
        AppendU16(out, length);
        AppendU32(out, uint32_t(windowId));
        out.insert(out.end(), body.begin(), body.end());
        // Brings the record to exactly the stated length, with zeros after a short body. The drop
        // record has 8 body bytes, so 354 zeros fill it up to 372. A body too long for its length
        // would be cut off here.
        out.resize(length, 0);
        return std::string(out.begin(), out.end());
    };
    std::vector<uint8_t> texts;
    // Two numbers, three letters and a closing zero make 4 + 4 + 3 + 4 = 15 bytes, so the record
    // built from them states a length of 25.
    AppendU32(texts, 2);
    AppendU32(texts, 3);
    texts.insert(texts.end(), {'a', 'b', 'c'});
    AppendU32(texts, 0);
    std::vector<uint8_t> command;
    // Four values of four bytes make 16, which with the ten header bytes gives the 26 stated for
    // the command record.
    for (uint32_t value : {143u, 1u, 2u, 3u}) AppendU32(command, value);
    return {record(900, 26, 41, command), record(901, 372, 36, {1, 0, 0, 0, 2, 0, 0, 0}),
            record(902, uint16_t(10 + texts.size()), 88, texts),
            record(907, 114, 174, {0, 0, 0, 0, 's', 'h'}), record(909, 10, 203, {})};
}

// The chat room window's own replay states: an owner's room with members, an empty private room, and
// one cut short before its closing record.
std::vector<std::string> ChatRoomStates() {
    // Fills a real window's room and members directly and takes the state the window itself
    // writes, so these seeds keep to its current format.
    const auto state = [](const ChatRoomRecord& record,
                          std::initializer_list<std::pair<const char*, int>> members) {
        UIChatRoomWnd room;
        room.m_room = record;
        // Members are keyed by name, so a name listed twice would leave one member with the later
        // role.
        for (const auto& [name, role] : members) room.m_members[name] = role;
        const std::vector<uint8_t> bytes = room.GetReplayState();
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string full = state({"Tea by the well", "", 1, 3, 10, 7}, {{"Ann", 0}, {"Bob", 1}, {"Cy", 1}});
    // The cut counts from the end, so it must match the size of what the window writes last. A
    // state under nine bytes would wrap the subtraction, and substr would then return all of it.
    return {full, state({"", "pw12", 0, 1, 2, -1}, {}), full.substr(0, full.size() - 9)};
}

}  // namespace

// Each list here is assigned, not appended to, which throws away anything already stored under
// that target. The login seeds add to the packet list as well, so they must run after this
// function.
void AddFileSeeds(SeedSet& seeds) {
    seeds["archive"] = Archives();
    // The second document is small but mixes text with child elements and has an empty element in
    // both spellings, self-closed and as an open and close pair.
    seeds["xml"] = {kClientInfo, "<a><b>text<c/>more</b><b></b></a>"};
    seeds["client_info"] = {kClientInfo};
    seeds["thai_lexicon"] = {WriteThaiLexicon({3, 10}, "packed word data"), WriteThaiLexicon({0, 0}, "")};
    seeds["lua_chunk"] = LuaChunks();
    seeds["packet"] = {Packets()};
    seeds["ui_replay_blocks"] = UIReplayBlocks();
    seeds["chat_room_restore"] = ChatRoomStates();
    seeds["ui_records"] = UIRecords();
    seeds["replay_file"] = ReplayFiles();
    // The first text stops in the middle of its NAVI part. The second has a colour code of five
    // digits where a full one has six, and the last ends on the first half of a two-byte
    // character.
    seeds["text_markup"] = {"^FF0000red ^nItemID^501 <URL>site<INFO>http://x</INFO></URL> <NAVI>go<INFO>d",
                            "\xB0\xA1^00ff0 ^abc", "|0aline one\r\nline two\r^nItemID^0\n\xB0"};
    // Well-formed tags stand beside broken ones: spaces around attribute values, a bold tag that
    // is never finished, an empty INFO and a lone lead byte at the end.
    seeds["rich_text"] = {
        "Go to <link=\"Pebblet\" color= FF0000 >Pebblet<\\end>, then ^0000FFblue^000000 words\r\n",
        "<image=\"501\">Apple<\\end><color= 0F size= 9 >x<bold=<\\end",
        "Visit <URL>site<INFO>http://x,400,300,1</INFO></URL> or <NAVI>there<INFO>prt,1,2,3,"
        "110,0,7</INFO></NAVI>",
        "<NAVI>a<INFO></INFO></NAVI><URL>b<INFO>file:///x</INFO></URL>\xB0\xA1 \xB0"};
    // The second table is written by hand so that line breaks fall inside the entries as well as
    // between them.
    seeds["table_reader"] = {WriteMsgTable({"first", "second text", "", "third"}), "a#b#\r\nline\r\n#c#\r\n"};
    // The first byte: item scripts present (odd) or the event tables read instead (even).
    seeds["item_tables"] = {
        std::string("\x01") +
            "1101#\r\nSword_One#\r\nSharp.#\r\nThing#\r\nUnknown.#\r\n"
            "2301#\r\nShirt#\r\nSoft.\r\n#\r\nidenitfied equal unidentified#\r\n",
        std::string(1, '\0') + "1101#Sword#\r\n4001#Lucky#\r\n1101#3#4#\r\n7\r\nsteel\r\n"};
    // These cover repeated spaces, missing and surplus arguments, a number past 32 bits, half of a
    // two-byte character after the slash, and a line that is no command.
    seeds["chat_line_parser"] = {"/b   hello",        "/mm seashore 10 20", "/shift a b c d e",
                                 "/str+ 99999999999", "/hi Bob there",      "/\xB0",
                                 "plain chat",        "/ex Some Name"};
    // The first table announces two rows and has them, with two areas in row 0. The second has
    // rows that end too early, and the third announces a count of -1.
    seeds["map_pos_table"] = {"2@\r\n0#a.rsw#0#0#10#10#0#b.rsw#5#5#20#30#\r\n1#c.rsw#100#100#200#200#",
                              "1@\n0#a.rsw#\r\n1#2#\n3#4#", "-1@\n0#a.rsw#1#1#2#2#"};
    InventoryItem item;
    item.SetItemId(1201);
    item.m_slot[0] = 255;
    // The same item twice gives a block of two records, so the reader also has to step from one to
    // the next.
    seeds["item_records"] = {WriteItemRecords(ItemRecordLayout::Equipment, {item, item}),
                             WriteItemRecords(ItemRecordLayout::Vending, {item})};
    PlayerSkillInfo skill;
    skill.m_skillId = 28;
    skill.m_level = 10;
    // Appended as the third seed of this target, so it must stay below the assignment that creates
    // the list.
    seeds["item_records"].push_back(WriteSkillRecords({skill, skill}));
    ProhibitionLogEntry ban;
    SetProhibitionLogName(ban.targetName, "Tamsin");
    SetProhibitionLogName(ban.worldName, "Aster");
    ban.minutes = 30;
    const std::vector<uint8_t> bans = WriteProhibitionLogBytes({ban, ban});
    seeds["prohibition_log"] = {std::string(bans.begin(), bans.end())};
    // A comment line stands between two pairs, so the reader has to skip it and still find the
    // second pair.
    seeds["res_name_table"] = {"fuzzmap.gat#other.gat#\r\n// a comment\r\nx.rsw#y.rsw#\r\n"};
}

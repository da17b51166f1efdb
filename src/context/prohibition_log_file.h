// The chat prohibition log's entry and the byte layout of its file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One ban the player gave; date is year << 16 | month << 8 | day, time hour << 16 | minute << 8 |
// second, both local.
struct ProhibitionLogEntry {
    uint32_t targetId = 0;  // the actor id
    uint32_t targetAccountId = 0;
    uint32_t minutes = 0;
    uint32_t date = 0;
    uint32_t time = 0;
    char targetName[32] = {};
    char worldName[32] = {};
};

// Appends the entries of a log file's bytes. The file lies where anyone may change it: a count or a
// length that runs past the bytes, or a name length above 32, ends the reading with the entries read
// so far.
void ReadProhibitionLogBytes(const uint8_t* data, size_t size, std::vector<ProhibitionLogEntry>& out);
// The whole file for these entries: the count, then each entry's names (length with the zero, then
// the bytes) and its five numbers.
std::vector<uint8_t> WriteProhibitionLogBytes(const std::vector<ProhibitionLogEntry>& entries);
// The file after one more entry: its count raised by one, its other bytes kept unread as they are,
// the entry after them. Old bytes too short to hold a count are no file.
std::vector<uint8_t> AppendProhibitionLogBytes(std::span<const uint8_t> old,
                                               const ProhibitionLogEntry& entry);
// Copies a name into an entry's field, cut to the 31 bytes that leave room for the zero.
void SetProhibitionLogName(char (&field)[32], const std::string& name);

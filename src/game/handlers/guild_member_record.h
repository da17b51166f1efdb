// A guild member as the member list and the joined-member notice lay it out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

struct GuildMemberInfo;

// The member record at `at`; the looks, job and level are signed where the layout says so.
GuildMemberInfo ReadGuildMember(std::span<const uint8_t> p, size_t at, bool signedWords);

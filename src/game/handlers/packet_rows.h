// Which packet ids the game mode's dispatch has a row for; every other id breaks the stream.
#pragma once
#include <cstdint>

bool HasPacketRow(uint16_t id);

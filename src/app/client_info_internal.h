// What the two halves of the client-information reader share.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/static_object.h"

extern CStaticObject<std::vector<uint32_t>> g_adminAidsObject;
extern CStaticObject<std::vector<uint32_t>> g_yellowAidsObject;

// atoi's reading (leading blanks, sign, digits), with values past the int range held at its ends.
int ParseIntText(std::string_view text);
// The connection values back to their start.
void ResetConnectionInfo();

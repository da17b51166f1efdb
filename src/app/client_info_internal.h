// What the two halves of the client-information reader share.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/static_object.h"
#include "core/text_utils.h"

extern CStaticObject<std::vector<uint32_t>> g_adminAidsObject;
extern CStaticObject<std::vector<uint32_t>> g_yellowAidsObject;

// The connection values back to their start.
void ResetConnectionInfo();

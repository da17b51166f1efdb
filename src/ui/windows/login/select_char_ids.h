// The character selection window's command ids, messages and the numbers its parts share.
#pragma once

#include "core/mode_msgs.h"
#include "ui/window_messages.h"

namespace select_char {

// clang-format off
// The charge button's twin shares its picture, place and command; kPickSlotBoxCommand plus a box's
// index (0 to 2) clicks that slot box and picks it for a move.
constexpr int kOkButton = kIdOk, kMakeButton = 162, kDeleteButton = 170, kChargeButton = 243,
              kChargeButtonTwin = 245, kPasswordMakeButton = 374, kPasswordChangeButton = 375,
              kPasswordRequestButton = 376, kReserveDeleteButton = 365, kCancelReserveButton = 366;
constexpr int kSlotBoxCommand = 163, kRightArrow = 175, kLeftArrow = 176, kRenameCommand = 310,
              kRenameDoneCommand = 311, kPickMoveCommand = 390, kMoveHereCommand = 391,
              kPickSlotBoxCommand = 392;
// Menu entries the login mode adds to the context menu.
constexpr int kMenuMove = 45, kMenuMoveHere = 46, kMenuRename = 47;
// The number the wrong-sex message shows beside the slot.
constexpr int kOtherSexJobCode = 40001;
// The requests of the login mode's command message.
constexpr int kModeSelect = 10002, kModeDelete = 10010;
// clang-format on
constexpr int kButtonRowY = 334;
constexpr int kDeletionAction = 16;

}  // namespace select_char

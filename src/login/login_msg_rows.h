// The login mode's message rows: the login windows' requests, one function per row, looked up before
// the mode's own messages.
#pragma once
#include <cstdint>
#include <span>

#include "core/mode_msgs.h"
#include "core/msg_row_table.h"

class CLoginMode;

using LoginMsgOp = intptr_t (*)(CLoginMode& mode, const ModeMsg& m);
using LoginMsgRow = MsgTableRow<LoginMsgOp>;
using LoginMsgRows = std::span<const LoginMsgRow>;
using LoginMsgTable = MsgRowTable<LoginMsgOp, mode_msgs::kLoginHangUp,
                                  mode_msgs::kLoginMoveCharacter - mode_msgs::kLoginHangUp + 1>;

LoginMsgRows LoginWindowRequestsMsgRows();
// The login mode's table, built at first use.
const LoginMsgTable& LoginModeMsgTable();

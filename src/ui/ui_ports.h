// What the window framework asks of the floors above it, one port per concern, registered at
// start-up. Windows include only the ports they call; the binding, the static-object list and the
// test harness hold them all here.
#pragma once
#include "core/static_object.h"
#include "ui/ui_chat_room_port.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_draw_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_map_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_shell_port.h"
#include "ui/ui_text_port.h"
#include "ui/ui_world_port.h"

struct UIPorts {
    UIInputPort input;
    UITextPort text;
    UIModePort mode;
    UIReplayPort replay;
    UIDragPort drag;
    UIShellPort shell;
    UIWorldPort world;
    UIChatRoomPort chatRoom;
    UIMapPort map;
    UIDrawPort draw;
};

extern CStaticObject<UIPorts> g_uiPortsObject;
extern UIPorts& g_uiPorts;

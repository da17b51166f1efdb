// The main window's client size: set by the client context from the options, read by the shell.
#pragma once

extern int g_clientWidth;  // 640 x 480 until the options say otherwise
extern int g_clientHeight;

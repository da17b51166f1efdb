// The main window's client size before the options are read.
#include "context/client_size.h"

int g_clientWidth = 640;
int g_clientHeight = 480;

// The display settings the options give the shell to start the device with.
#pragma once

struct DisplayOptions {
    int isFullScreenMode = 0;
    int width = 640;  // the screen size: its one owner, read through g_clientContext.m_display
    int height = 480;
    int bitPerPixel = 16;
    int deviceCnt = 0;
    int modeCnt = 0;
    int spriteMode = 2;
    int textureMode = 2;
};

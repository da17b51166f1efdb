// What the chat-layout natives of the scripts ask of the client context above: it hands over its
// hooks and the shell registers them at start-up. Without them the natives add nothing.
#pragma once

struct ChatLayoutHooks {
    // A new entry of the state's map ("On" tabs, anything else sub-windows); its key, or -1 when the
    // layout is full.
    int (*addEntry)(const char* state, const char* name, int x, int y, int w, int h) = nullptr;
    void (*setOption)(const char* state, int key, int option, int value) = nullptr;
};
void SetChatLayoutHooks(const ChatLayoutHooks& hooks);

// The optional spam-filter plug-in: a library "data\nospam.dll" configured once through its
// LoadConfig and handed received chat text through its OnRecv.
#pragma once
#include <cstdint>

#include "platform/library.h"

// The calling convention of the system's API functions, which OnRecv uses on 32-bit x86.
#if defined(__i386__)
#define QN_PLUGIN_API __attribute__((stdcall))
#else
#define QN_PLUGIN_API
#endif

class CSpamFilterPlugin {
public:
    // The packet that carries another actor's chat line, as OnRecv is told.
    static constexpr uint32_t kChatPacketId = 141;
    using LoadConfigFunction = void (*)();
    using OnRecvFunction = int32_t(QN_PLUGIN_API*)(char** text, uint32_t* length, uint32_t packetId);

    CSpamFilterPlugin();
    ~CSpamFilterPlugin();
    CSpamFilterPlugin(const CSpamFilterPlugin&) = delete;
    CSpamFilterPlugin& operator=(const CSpamFilterPlugin&) = delete;

    void Unload();
    // The program's folder and "\data\nospam.dll"; loading does not use it.
    void BuildPath();
    // What OnRecv answers for the text; 0 without a library or without OnRecv.
    int32_t FilterReceived(char* text);

    bool IsReady() const { return m_ready; }
    bool IsLoaded() const { return m_module != nullptr; }
    const char* GetPath() const { return m_path; }

private:
    bool m_ready = false;
    platform::LibraryHandle m_module = nullptr;
    char m_path[260] = {};
};

// False when an instance exists already; true otherwise, even when the library could not be loaded.
bool CreateSpamFilterPlugin();
void DestroySpamFilterPlugin();
CSpamFilterPlugin* GetSpamFilterPlugin();

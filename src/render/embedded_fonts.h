// The nine decorative faces of the Korean service, installed for the process from ".eot" files at start.
#pragma once
#include <cstdint>
#include <string>

// The font files in load order (face kinds 20-28); each name is also the family the face is installed as.
extern const char* const kEmbeddedFontFiles[9];

// What LoadFont gives as the font reference: the family it installed.
using EmbeddedFontRef = const char*;

class CEmbedFont {
public:
    virtual ~CEmbedFont() = default;

    static void LoadT2Embed();
    static int32_t FindFontFile(EmbeddedFontRef* out, const char* fileName);
    // Ends the program, as installing would, when a face file is missing; the faces themselves wait
    // for InstallPending: the first screen shows none of them, so they stay out of its start-up.
    static void FindFontFilesLater();
    // Installs the faces FindFontFilesLater left, once; a font of an embedded kind asks for them first.
    static void InstallPending();
    static int32_t LoadFont(EmbeddedFontRef* out, const char* fileName, const char* path);
    static void UnloadAll();
    // The instance LoadT2Embed made; null before it and after UnloadAll.
    static CEmbedFont* Instance() { return s_instance; }

    // The installer of embedded faces; null when it is missing.
    int (*m_library)(const char* path, const char* familyName) = nullptr;

private:
    static void RequireFontFile(const std::string& path);
    static std::string FontFilePath(const char* fileName);

    static inline CEmbedFont* s_instance = nullptr;
    static inline bool s_installPending = false;
};

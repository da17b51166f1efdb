// The language object: multi-byte text and the input method of the service.
#pragma once
#include <cstdint>
#include <string>

#include "platform/window.h"

// Least stand-in until language handling is built: no input method, keys and characters are dropped.
class CLanguage {
public:
    virtual ~CLanguage() = default;
    // handled is set when the hook consumed the message.
    platform::LResult OnImeMessage(platform::WindowHandle, uint32_t, platform::WParam, platform::LParam,
                                   bool& handled) {
        handled = false;
        return 0;
    }
    void OnChar(uint32_t) {}
    void OnKeyDown(uint32_t) {}
    int GetCandidateCount() const { return 0; }
    int GetSelectedCandidate() const { return 0; }
    std::string GetCandidateText(int) const { return {}; }
    int GetCompositionLength() const { return 0; }
};

CLanguage* GetLanguage();

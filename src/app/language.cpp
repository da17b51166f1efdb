// Least stand-in for the language object.
#include "app/language.h"

CLanguage* GetLanguage() {
    static CLanguage language;
    return &language;
}

// Fuzz target: the Thai word lexicon, loaded from the game folder as the Thai language loads it.
#include "app/thai_lexicon.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("ftwrk.lex", data, size);
    CThaiLexicon::Load();
    return 0;
}

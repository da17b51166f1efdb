// The script questions a character's drawing asks on every frame.
#pragma once

enum class PcScript { BodyEditInfo, HeadEditInfo, BodyOow, HeadOow, DrawOnTop, Count };

// Calls the script function of the question with the signature and values as CallLuaFunction
// does. A question whose call failed is not asked again on the same script state, so its box shows
// once rather than on every frame; reloaded scripts are asked afresh.
bool AskPcScript(PcScript question, const char* signature, ...);
// The script function that answers the question.
const char* PcScriptName(PcScript question);

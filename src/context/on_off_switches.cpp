// The on/off commands' switches, spread over the client context's option objects.
#include "context/on_off_switches.h"

#include "context/client_context.h"
#include "context/options.h"
#include "context/slash_commands.h"
#include "context/sound_effect_option.h"
#include "render/scene_renderer.h"

namespace {

// Turns a command's text into its talk type and then into a handle on the live option variable, so
// setting the handle changes the option itself. GetOnOffSwitch joins the two steps, and
// AddOnOffOption builds on it to store a value and list the command. The handles point into the
// client context's objects and two globals, and are valid only while those live.
constexpr int kNoCommand = 3;

OnOffSwitch Wide(int& value) { return {&value, nullptr}; }

}  // namespace

OnOffSwitch OnOffSwitchOf(int number) {
    CGameOptionFlags& flags = g_clientContext.GameOptionFlags();
    GameSwitches& s = flags.m_switches;
    COptions& options = g_clientContext.Options();
    switch (number) {
        case 7: return Wide(flags.m_isBgmOn);
        case 8: return Wide(flags.m_isEffectOn);
        case 11: return Wide(g_soundEffectOption.isSoundOn);
        case 45: return Wide(options.m_monsterSnapOn_Skill);
        case 46: return Wide(options.m_monsterSnapOn_NoSkill);
        case 47: return Wide(options.m_isItemSnap);
        case 53: return Wide(s.miss);
        case 54: return Wide(s.fixedCamera);
        case 60: return Wide(flags.m_isFogOn);
        case 105: return Wide(s.noShift);
        case 106: return Wide(s.aura);
        // The one case that fills the second pointer and leaves the first null, so code using a
        // switch must handle both forms.
        case 107: return {nullptr, &flags.m_serviceFeature};
        case 108: return Wide(s.noCtrl);
        case 112: return Wide(s.skillFail);
        case 113: return Wide(s.noTalkMsg);
        case 118: return Wide(g_sceneRendererState.lightMapOn);
        case 119: return Wide(s.quickSpell);
        case 120: return Wide(s.quickSpell2);
        case 135: return Wide(s.noTrade);
        case 140: return Wide(flags.m_isWindowDock);
        case 147: return Wide(s.noTalkMsg2);
        case 163: return Wide(s.homunUserAi);
        case 164: return Wide(s.loginOut);
        case 166: return Wide(s.shopping);
        case 173: return Wide(s.mercUserAi);
        case 196: return Wide(s.switch196);
        case 200: return Wide(flags.m_isShowStateInfo);
        case 212: return Wide(s.monsterHp);
        default: return {};
    }
}

OnOffLookup GetOnOffSwitch(const char* text) {
    if (!text || !*text) return {};
    const int number = g_clientContext.SlashCommands().FindSlashCommand(text);
    // The number is returned even without a switch, which lets a caller tell an unknown command
    // (3) from one that has no switch.
    return {number, number == kNoCommand ? OnOffSwitch{} : OnOffSwitchOf(number)};
}

void AddOnOffOption(const char* text, int value) {
    const OnOffLookup found = GetOnOffSwitch(text);
    if (found.number == kNoCommand || !found.setting) return;
    found.setting.Set(value);
    // The entry holds the handle rather than the value, and a command added twice is listed twice.
    g_clientContext.GameOptionFlags().m_onOffList.push_back({text, found.number, found.setting});
}

// UIShellPort: what the login windows and the loading screen ask of the program shell.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Each hook may be empty: the request is then dropped and the query answers its default.
struct UIShellPort {
    // The program is quitting (the mode host stopped or the main window was closed).
    std::function<bool()> isQuitting;
    // The program's settings key below the local-machine root.
    std::function<std::string()> programKey;
    // The shell's "SHOWTIPSATSTARTUP" value, which the tip window shows and changes; null for none.
    uint32_t* showTipsAtStartup = nullptr;
    // Quit, the opening movie shown anyway, the account registration page, and the replay list's
    // set-up (file manager linked, account id and sex kept).
    std::function<void()> quitProgram;
    std::function<void()> playOpeningMovie;
    std::function<void()> openRegistrationPage;
    std::function<void()> prepareReplayList;
    // The start-up variant number, 0 to 3.
    std::function<int()> startVariant;
    // The loading pictures start-up listed.
    std::function<const std::vector<std::string>*()> loadingPictures;

    bool IsQuitting() const { return isQuitting && isQuitting(); }
    std::string ProgramKey() const { return programKey ? programKey() : std::string(); }
    void QuitProgram() const { Call(quitProgram); }
    void PlayOpeningMovie() const { Call(playOpeningMovie); }
    void OpenRegistrationPage() const { Call(openRegistrationPage); }
    void PrepareReplayList() const { Call(prepareReplayList); }
    int StartVariant() const { return startVariant ? startVariant() : 0; }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

extern UIShellPort& g_uiShell;

// The name balloons over a hovered actor: name, affiliations and title, with an optional emblem.
#pragma once
#include <cstdint>
#include <string>

#include "ui/controls/trans_balloon_text.h"

// The texts a name balloon shows, as the packets give them.
struct ActorNameRecord {
    std::string name;
    std::string affiliation;        // the first affiliation, in brackets after the name
    std::string secondAffiliation;  // the second line
    std::string secondTitle;        // the second affiliation's title, or the title line
};

// How the service shows names: font height, bold names and a title line of their own.
struct NameDisplaySettings {
    int fontHeight = 12;
    bool bold = false;
    bool titleLine = false;
};
NameDisplaySettings GetNameDisplaySettings();

class UINameBalloonText : public UIBalloonText {
public:
    UINameBalloonText();
    ~UINameBalloonText() override = default;
    void OnDraw() override;

    // A null name changes nothing; a name whose file is missing drops the emblem.
    virtual void SetEmblem(const char* name);
    // cutAtHash drops the name's "#" and what follows it.
    virtual void FormatName(const ActorNameRecord& record, bool cutAtHash);
    // Nothing happens when the first line already is the text.
    virtual void SetSingleLine(const std::string& text);

    std::string m_emblemName;
    int32_t m_measured = 0;  // the width (the height for the vertical balloon)

protected:
    // The name text's extent along the balloon: its width, or for the vertical balloon its height.
    virtual int Measure(const std::string& text);
    // The balloon's size for its lines and measure (one line: the name font height + 8 across).
    virtual void ResizeToLines();
    // The first line's formats: name with affiliation, affiliation with title.
    virtual const char* AffiliationFormat() const;
    virtual const char* TitleFormat() const;
    int Weight() const;
    // Draws the emblem bitmap at (x, y) when it is set and loads; false otherwise.
    bool DrawEmblem(int x, int y);
};

class UIVerticalNameBalloonText : public UINameBalloonText {
public:
    ~UIVerticalNameBalloonText() override = default;
    void OnDraw() override;
    void SetEmblem(const char* name) override;

protected:
    int Measure(const std::string& text) override;
    void ResizeToLines() override;
    const char* AffiliationFormat() const override { return "%s (%s)"; }
    const char* TitleFormat() const override { return "%s [%s]"; }
};

// Writer of model action scripts.
#include "writers/rma_writer.h"

#include <cstdio>

namespace {

void Line(std::string& out, const std::string& text) { out += text + "\r\n"; }

// %g keeps six significant digits and drops trailing zeros, so 1.0f becomes "1" and 1.25f becomes
// "1.25".
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

std::string WriteRma(const RmaScript& script) {
    std::string out;
    Line(out, "// model actions");
    // A model's name line goes before its actions, which don't repeat the name; this order is what
    // ties them together.
    for (const RmaScriptModel& model : script.models) {
        Line(out, "#rsxname " + model.rsxName);
        for (const RmaScriptAction& a : model.actions) {
            std::string line = "#action";
            // The four fixed values come first and in this order, so a default action reads
            // "#action 0 4 0 0"; extra values follow on the same line.
            for (int32_t v : {a.number, a.value1, a.value2, a.value3})
                line.append(" ").append(std::to_string(v));
            for (int32_t v : a.extraValues) line.append(" ").append(std::to_string(v));
            Line(out, line);
        }
    }
    // The settings from here on are written even when they hold their defaults.
    Line(out, "#interiorzoom " + Number(script.interiorZoom));
    Line(out, "#interioroffsetx " + std::to_string(script.interiorOffsetX));
    Line(out, "#interioroffsety " + std::to_string(script.interiorOffsetY));
    Line(out, "#interiorframes " + std::to_string(script.interiorFrames[0]) + " " +
                  std::to_string(script.interiorFrames[1]));
    Line(out, "#shadowzoom " + Number(script.shadowZoom));
    return out;
}

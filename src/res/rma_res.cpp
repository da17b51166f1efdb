// Parsing model action scripts (".rma") line by line.
#include "res/rma_res.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

#include "core/error_box.h"
#include "core/file.h"
#include "core/text_utils.h"

namespace {

// Turns a model action script into tables on the resource. Load hands the file's bytes to Parse,
// which splits them into lines and picks a branch by the first token, while DefineAction fills the
// action table. A running model number links the two kinds of table: each action stores the number
// current when its line is read, so the order of lines in the script matters.
constexpr const char* kSyntaxError = "Syntax Error in Rma";
constexpr const char* kDuplicateAction = "중복되는 액션이 있음";

// Text that does not start with a number reads as 0, with no error box.
int32_t Int(CTokenizer& line, int32_t index) { return std::atoi(line[index].c_str()); }
float Float(CTokenizer& line, int32_t index) { return static_cast<float>(std::atof(line[index].c_str())); }

}  // namespace

bool CRmaRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) return false;
    Parse(std::string_view(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength()));
    return true;
}

void CRmaRes::Reset() {
    m_actions.clear();
    m_rsxNames.clear();
    m_modelIndices.clear();
}

void CRmaRes::Parse(std::string_view text) {
    // Without a NUL, find returns npos and substr keeps the whole text.
    std::istringstream stream(std::string(text.substr(0, text.find('\0'))));
    // The first "#rsxname" raises this to 0, the index of its name if m_rsxNames was empty when
    // Parse began. An action placed before any name stores -1.
    int32_t currentModel = -1;
    CTokenizer line;
    while (stream) {
        line.ParseLine(stream);
        if (stream.fail() && !stream.eof()) {
            // A line past the tokenizer's 1023 characters: its head counts, the rest is dropped.
            stream.clear();
            stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        if (line.tokens.empty() || line.tokens[0].empty()) continue;
        const std::string& keyword = line.tokens[0];
        if (keyword == "#rsxname") {
            ++currentModel;
            m_rsxNames.push_back(line[1]);
        } else if (keyword == "#action") {
            DefineAction(line, currentModel);
        } else if (keyword == "#interiorzoom") {
            m_interiorZoom = Float(line, 1);
        } else if (keyword == "#interioroffsetx") {
            m_interiorOffsetX = Int(line, 1);
        } else if (keyword == "#interioroffsety") {
            m_interiorOffsetY = Int(line, 1);
        } else if (keyword == "#interiorframes") {
            m_interiorFrames[0] = Int(line, 1);
            m_interiorFrames[1] = Int(line, 2);
        } else if (keyword == "#shadowzoom") {
            m_shadowZoom = Float(line, 1);
        } else {
            ShowErrorBox(kSyntaxError);
        }
    }
}

void CRmaRes::DefineAction(CTokenizer& line, int32_t currentModel) {
    const int32_t number = Int(line, 1);
    if (number < 0 || number > kMaxActionNumber) {
        ShowErrorBox(kSyntaxError);
        return;
    }
    const size_t n = static_cast<size_t>(number);
    // Both tables grow together so that one number indexes either. With empty tables, action 5
    // makes six entries; 0 to 4 stay undefined yet hold model index 0, so check IsDefined before
    // using the index.
    if (n >= m_actions.size()) {
        m_actions.resize(n + 1);
        m_modelIndices.resize(n + 1, 0);
    }
    RmaAction& action = m_actions[n];
    // The message does not stop the definition: the later line overwrites the three values and the
    // model index.
    if (action.IsDefined()) ShowErrorBox(kDuplicateAction);
    action.value1 = Int(line, 2);
    action.value2 = Int(line, 3);
    action.value3 = Int(line, 4);
    // A repeated action without extra values keeps the earlier list.
    if (line.tokens.size() > 5) {
        action.extraValues.clear();
        for (size_t i = 5; i < line.tokens.size(); ++i)
            action.extraValues.push_back(std::atoi(line.tokens[i].c_str()));
    }
    m_modelIndices[n] = currentModel;
}

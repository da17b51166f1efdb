// Fuzz target: the XML reader, with the lookups the client information makes on a document.
#include <string_view>

#include "core/xml_reader.h"
#include "fuzz_support.h"

namespace {

// Walks depth-first through the children bearing one of the ten names, repeats of a name included.
// Text is read at each node, but a node at depth 4 is not searched further, so deeply nested input
// cannot deepen the recursion.
void Visit(CXmlNode* node, int depth) {
    static constexpr std::string_view kNames[] = {"clientinfo", "connection", "servicetype", "address",
                                                  "port",       "version",    "loading",     "image",
                                                  "aid",        "admin"};
    node->GetText();
    if (depth == 4) return;
    for (std::string_view name : kNames)
        for (CXmlNode* child = node->FindChild(name); child; child = child->FindNextSibling(name))
            Visit(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    CXmlDocument document;
    const char* text = reinterpret_cast<const char*>(data);
    // The fuzzer's bytes carry no closing zero, so the end is passed as a pointer.
    if (document.Parse(text, text + size)) Visit(&document, 0);
    return 0;
}

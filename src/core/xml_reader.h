// A small reader for the client's own XML files: element names, nesting and element texts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One element. Names and positions point into the owning document's buffer; the document owns
// every node, so a node is small (what a bad file of nothing but tags costs is a few times its size).
class CXmlNode {
public:
    explicit CXmlNode(std::string_view name);
    // For the document's array, which never moves a node once the tree links it.
    CXmlNode(CXmlNode&&) = default;
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    std::string_view GetName() const { return {m_name, m_nameLength}; }
    // Names compare byte for byte, case-sensitively; null when there is none.
    CXmlNode* FindChild(std::string_view name) const;
    CXmlNode* FindNextSibling(std::string_view name) const;
    // The element's own text without its children's.
    std::string GetText() const;

protected:
    bool HasChildren() const { return m_hasChild; }
    // Forgets the children and unsets the range; the nodes belong to the document.
    void ClearChildren();

private:
    friend class CXmlDocument;

    // The '<' of the start tag (the name follows it); null for a self-closing element.
    const char* Start() const { return m_length ? m_name - 1 : nullptr; }
    const char* End() const { return m_name - 1 + m_length; }
    CXmlNode* Child() const;
    CXmlNode* Next() const;

    // The elements lie in one array in the order of their start tags, so an element's first
    // child is the one after it and a sibling is a count of elements away.
    const char* m_name;
    uint32_t m_nameLength;
    uint32_t m_length = 0;  // from the start tag's '<' to just past the end tag's '>'; 0: self-closing
    uint32_t m_next = 0;    // elements on to the next sibling, 0 for none; while open, its last child
    bool m_hasChild = false;
    bool m_isDocument = false;
};

// The root "XMLDocument" with the copy of the text that the tree points into.
class CXmlDocument : public CXmlNode {
public:
    CXmlDocument();

    // Parses [begin, end); true when at least one element was found at the top level. A text of
    // 4 GB or more finds nothing.
    bool Parse(const char* begin, const char* end);
    bool Parse(std::string_view text) { return Parse(text.data(), text.data() + text.size()); }
    // Every element of the last parse was closed by its end tag: false for a file cut short, whose
    // open elements take in the rest of the text.
    bool IsWhole() const { return m_whole; }
    void Clear();

private:
    friend class CXmlNode;

    // Builds the tree of the buffer's text.
    void ParseBuffer();

    std::string m_buffer;
    bool m_whole = true;
    // Every element, in the order of the start tags; sized before parsing, so none ever moves.
    std::vector<CXmlNode> m_nodes;
};

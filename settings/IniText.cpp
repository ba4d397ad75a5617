// Finding a section and a key in the settings file's lines as the profile functions read them.
#include "IniText.h"
#include "framework/core/TextUtil.h"

namespace {
constexpr const char* kNewLine = "\r\n";

// The blanks the profile functions drop around names and values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string WithoutBlanks(const std::string& s) {
    return TrimWhere(s, IsBlank);
}

// One line of the text: where it begins, where its content ends (before its "\r\n" or "\n") and where the
// next begins.
struct TLine {
    size_t Begin, End, Next;
};

TLine LineAt(const std::string& text, size_t begin) {
    const size_t newLine = text.find('\n', begin);
    if (newLine == std::string::npos) return {begin, text.size(), text.size()};
    const size_t end = newLine > begin && text[newLine - 1] == '\r' ? newLine - 1 : newLine;
    return {begin, end, newLine + 1};
}

std::string ContentOf(const std::string& text, const TLine& line) {
    return WithoutBlanks(text.substr(line.Begin, line.End - line.Begin));
}

// A section's header: "[name]", with anything after the closing bracket ignored.
bool IsHeader(const std::string& content, std::string& name) {
    if (content.empty() || content.front() != '[') return false;
    const size_t close = content.find(']');
    if (close == std::string::npos) return false;
    name = WithoutBlanks(content.substr(1, close - 1));
    return true;
}

// A key's line: the name before its first "=" (the whole line where there is none), and the value after it.
void SplitKeyLine(const std::string& content, std::string& name, std::string& value) {
    const size_t equals = content.find('=');
    name = WithoutBlanks(content.substr(0, equals));
    value = equals == std::string::npos ? "" : WithoutBlanks(content.substr(equals + 1));
}

// Where the section of that name begins (the line after its header), or npos.
size_t SectionBody(const std::string& text, const std::string& section) {
    for (size_t at = 0; at < text.size();) {
        const TLine line = LineAt(text, at);
        std::string name;
        if (IsHeader(ContentOf(text, line), name) && SameText(name, section)) return line.Next;
        at = line.Next;
    }
    return std::string::npos;
}

std::string WithLineEnded(const std::string& text) {
    return text.empty() || text.back() == '\n' ? text : text + kNewLine;
}

// Inserts the line after the last line of the body that is not blank (the header's when there is none).
std::string AddedToSection(const std::string& text, size_t body, const std::string& newLine) {
    size_t insertAt = body;
    for (size_t at = body; at < text.size();) {
        const TLine line = LineAt(text, at);
        const std::string content = ContentOf(text, line);
        std::string name;
        if (IsHeader(content, name)) break;
        if (!content.empty()) insertAt = line.Next;
        at = line.Next;
    }
    const std::string before = WithLineEnded(text.substr(0, insertAt));
    return before + newLine + text.substr(insertAt);
}
} // namespace

std::string WithIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::string newLine = key + "=" + value + kNewLine;
    const size_t body = SectionBody(text, section);
    if (body == std::string::npos) return WithLineEnded(text) + "[" + section + "]" + kNewLine + newLine;
    for (size_t at = body; at < text.size();) {
        const TLine line = LineAt(text, at);
        const std::string content = ContentOf(text, line);
        std::string name, old;
        if (IsHeader(content, name)) break;
        SplitKeyLine(content, name, old);
        if (!content.empty() && SameText(name, key)) {
            if (old == value && content.find('=') != std::string::npos) return text;
            // The key as the file spells it; the line's own end.
            return text.substr(0, line.Begin) + name + "=" + value + text.substr(line.End);
        }
        at = line.Next;
    }
    return AddedToSection(text, body, newLine);
}

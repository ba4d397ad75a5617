// Text building for the control panel, free of windows.
#include "PanelText.h"
#include "framework/controls/SpinValue.h"
#include <vector>

namespace {
constexpr const char* kLineBreak = "\r\n";

struct TipLine {
    std::string Text;
    bool Refused;
};

// The designed lines, those of a key that does not work marked as taken.
std::vector<TipLine> MarkedTipLines(const std::string& designed, RefusedKeys refused) {
    std::vector<TipLine> lines;
    // The test is <= so that an empty text, or one ending in a line break, still yields its last,
    // empty line.
    for (size_t start = 0; start <= designed.size();) {
        size_t end = designed.find(kLineBreak, start);
        if (end == std::string::npos) end = designed.size();
        std::string text = designed.substr(start, end - start);
        // The match relies on the designed lines starting with exactly "+Home" or "+End";
        // rewording them in kTipsLabel without changing these prefixes would lose the mark.
        const bool taken =
            (refused.Home && text.starts_with("+Home")) || (refused.End && text.starts_with("+End"));
        lines.push_back({taken ? text + " (upptagen)" : text, taken});
        // Skips the two characters of kLineBreak. After the last line this passes the text's size,
        // which ends the loop.
        start = end + 2;
    }
    return lines;
}

std::string JoinLines(const std::vector<TipLine>& lines, bool refusedOnly) {
    std::string text;
    for (const TipLine& line : lines) {
        if (refusedOnly && !line.Refused) continue;
        // The break goes in front of a line, and only once there is text, so skipped lines leave
        // no blank line at the start or end of the note.
        if (!text.empty()) text += kLineBreak;
        text += line.Text;
    }
    return text;
}
} // namespace

std::string TrayTipText(const std::string& hallName, const std::string& numberText, const std::string& label,
                        const std::string& note) {
    // With the designed texts this gives "Vallbrinke Rackethall", "( 0 )" and "Aktuellt kvintra"
    // on three lines.
    const std::string tip = hallName + "\r\n( " + numberText + " )\r\n" + label;
    return note.empty() ? tip : note + kLineBreak + tip;
}

std::string NumberCaption(long double value) {
    return SpinValueText(value);
}

std::string TipsLabelText(const std::string& designed, RefusedKeys refused) {
    return JoinLines(MarkedTipLines(designed, refused), false);
}

std::string RefusedKeysNote(const std::string& designed, RefusedKeys refused) {
    // With only Home refused, the designed tips give the single line "+Home = öka (upptagen)".
    return JoinLines(MarkedTipLines(designed, refused), true);
}

std::string MenuItemCaption(const MenuItemLayout& item, const std::string& numberText) {
    const std::string caption = item.Caption;
    // For the number text "12" the raising item reads "Öka med 1 (nuvarande 12)".
    return item.QuotesNumber ? caption + " (nuvarande " + numberText + ")" : caption;
}

// Texts the control panel builds: tray tip, number caption, menu captions, the note on keys it cannot have.
#pragma once
#include "MainLayout.h"
#include <string>

// Hall name, the number text between "( " and " )", and the label, on three lines; a note, when there is
// one, goes first, where a short tip still shows it.
std::string TrayTipText(const std::string& hallName, const std::string& numberText, const std::string& label,
                        const std::string& note = "");
// The value as the display shows it: plain decimal digits, "-" for negatives.
std::string NumberCaption(long double value);

// Which of the two hot keys neither a registration nor the keyboard hook delivers.
struct RefusedKeys {
    bool Home = false;
    bool End = false;
};
// The tips label's designed text with " (upptagen)" after the line of each key that does not work.
std::string TipsLabelText(const std::string& designed, RefusedKeys refused);
// Those marked lines alone, one per line; empty when both keys work.
std::string RefusedKeysNote(const std::string& designed, RefusedKeys refused);

// A tray menu item's caption; an item that quotes the number goes on with " (nuvarande " + its text + ")".
std::string MenuItemCaption(const MenuItemLayout& item, const std::string& numberText);

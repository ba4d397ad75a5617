// The modifier rules that the hot-key component and its keyboard fallback share.
#include "ZoHotKeyModifiers.h"

namespace {
// Indexed by the modifier's ordinal.
constexpr UINT kModifierFlags[] = {MOD_SHIFT, MOD_CONTROL, MOD_ALT, MOD_WIN};
constexpr const char* kModifierNames[] = {"Shift", "Control", "Alt", "Win"};
// The order of this list sets the order of the names in ModifierNames; its values index both
// tables above.
constexpr TModifier kModifierOrder[] = {modShift, modControl, modAlt, modWin};
} // namespace

// Shift and Win together have Bits() 9 but give 4 | 8 = 12 here, so a set's bits can't stand in
// for the flags.
UINT ModifiersToFlags(TModifiers Value) {
    UINT flags = 0;
    for (TModifier m : kModifierOrder)
        if (Value.Contains(m)) flags |= kModifierFlags[m];
    return flags;
}

std::string ModifierNames(TModifiers modifiers) {
    std::string text;
    for (TModifier m : kModifierOrder)
        if (modifiers.Contains(m)) text += kModifierNames[m];
    return text;
}

TModifiers HeldModifiers(bool shift, bool control, bool alt, bool leftWin, bool rightWin) {
    TModifiers held;
    if (shift) held = held + modShift;
    if (control) held = held + modControl;
    if (alt) held = held + modAlt;
    // Both Windows keys held give the same set as one, so KeyEvent's exact comparison still
    // matches.
    if (leftWin || rightWin) held = held + modWin;
    return held;
}

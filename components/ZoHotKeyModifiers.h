// The modifier keys of a hot key: the set, the flags Windows registers, their names and what the keyboard
// holds.
#pragma once
#include "framework/platform/Win.h"
#include <cstdint>
#include <initializer_list>
#include <string>

enum TModifier : uint8_t { modShift, modControl, modAlt, modWin };

// A set of modifiers in one byte: bit n stands for the modifier with ordinal n.
class TModifiers {
  public:
    constexpr TModifiers() = default;
    constexpr TModifiers(std::initializer_list<TModifier> members) {
        for (TModifier m : members)
            FBits |= Bit(m);
    }
    constexpr bool Contains(TModifier m) const { return (FBits & Bit(m)) != 0; }
    constexpr TModifiers operator+(TModifier m) const { return FromBits(FBits | Bit(m)); }
    constexpr TModifiers operator-(TModifier m) const { return FromBits(FBits & ~Bit(m)); }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr uint8_t Bits() const { return FBits; }
    static constexpr TModifiers FromBits(uint8_t bits) {
        TModifiers s;
        s.FBits = bits;
        return s;
    }
    friend constexpr bool operator==(TModifiers a, TModifiers b) = default;

  private:
    static constexpr uint8_t Bit(TModifier m) { return static_cast<uint8_t>(1u << m); }
    uint8_t FBits = 0;
};
static_assert(sizeof(TModifiers) == 1);

// The modifier flags of RegisterHotKey; Shift and Alt do not sit on the bits of their ordinals.
UINT ModifiersToFlags(TModifiers Value);
// "ShiftControl": the modifiers' names run together in ordinal order; empty for none.
std::string ModifierNames(TModifiers modifiers);
// The held modifiers as a set; either Windows key counts as the Windows key.
TModifiers HeldModifiers(bool shift, bool control, bool alt, bool leftWin, bool rightWin);

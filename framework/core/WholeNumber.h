// The 32-bit whole numbers that the number field and the settings file read, each in the forms it allows.
#pragma once
#include <cstdint>
#include <string>

// What a reader allows beyond an optional sign and decimal digits, or hexadecimal digits after "$", "0x" or
// "0X".
struct TWholeNumberForms {
    bool LeadingBlanks = false; // blanks before the number
    bool BareX = false;         // "x" or "X" alone as a hexadecimal prefix
    bool SignedHex = false;     // a sign before a hexadecimal prefix
};

// The text read as a 32-bit whole number in those forms; false (and 0) for anything else, also for a number
// outside the 32-bit range.
bool TryReadInt32(const std::string& text, const TWholeNumberForms& forms, int32_t& value);

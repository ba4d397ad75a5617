// The display's design: window size and the four bands in creation order, at 800 x 600 and 96 pixels per
// inch.
#pragma once
#include "framework/Control.h"

struct BandLayout {
    const char* Name;
    TAlign Align;
    int Left, Top, Width, Height;
    TColor Color;
    const char* FontName;
    int FontHeight; // negative: character height without internal leading
    TColor FontColor;
    const char* Caption;
};

constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;
constexpr int kDesignClientWidth = 792;
constexpr int kDesignClientHeight = 578;

// All bands are bold and have no bevel and no border.
constexpr BandLayout kTopBand = {
    "pnTop", alTop, 0, 0, 792, 57, 2960685, "Tahoma", -27, 16580063, "Vallbrinke Rackethall"};
constexpr BandLayout kNumberBand = {"pnSiffra", alClient, 0, 57, 792, 426, 0, "Arial", -373, 13565951, "123"};
constexpr BandLayout kSponsorBand = {"SecretPanel1", alBottom, 0,   553,     792, 25,
                                     3618615,        "Tahoma", -12, 8454143, ""};
constexpr BandLayout kLabelBand = {"pnBottom", alBottom, 0,   483,      792,      70,
                                   2960685,    "Tahoma", -51, 16580063, "Kvintra"};

constexpr const char* kSwitchCaption = "Byt skärm";

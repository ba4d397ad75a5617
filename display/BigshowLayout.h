// The display's design: window size and the four bands in creation order, at 800 x 600 and 96 dots per inch.
#pragma once
#include "display/BigshowColours.h"
#include "framework/window/Control.h"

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
// clang-format off
constexpr BandLayout kTopBand = {.Name = "pnTop", .Align = alTop,
                                 .Left = 0, .Top = 0, .Width = 792, .Height = 57, .Color = kBandGrey,
                                 .FontName = "Tahoma", .FontHeight = -27, .FontColor = kCaptionInk,
                                 .Caption = "Vallbrinke Rackethall"};
constexpr BandLayout kNumberBand = {.Name = "pnSiffra", .Align = alClient,
                                    .Left = 0, .Top = 57, .Width = 792, .Height = 426,
                                    .Color = kRestingNumberBack,
                                    .FontName = "Arial", .FontHeight = -373, .FontColor = kDesignNumberInk,
                                    .Caption = "123"};
constexpr BandLayout kSponsorBand = {.Name = "SecretPanel1", .Align = alBottom,
                                     .Left = 0, .Top = 553, .Width = 792, .Height = 25, .Color = kSponsorGrey,
                                     .FontName = "Tahoma", .FontHeight = -12, .FontColor = kSponsorInk,
                                     .Caption = ""};
constexpr BandLayout kLabelBand = {.Name = "pnBottom", .Align = alBottom,
                                   .Left = 0, .Top = 483, .Width = 792, .Height = 70, .Color = kBandGrey,
                                   .FontName = "Tahoma", .FontHeight = -51, .FontColor = kCaptionInk,
                                   .Caption = "Kvintra"};
// clang-format on

constexpr const char* kSwitchCaption = "Byt skärm";

// The control panel's design: window, controls in tab order (pixels at 96 per inch), settings and tray menu.
#pragma once
#include "ControlLayout.h"
#include "resources/Maker.h"

constexpr const char* kMainCaption = "Kvintra";
constexpr int kMainLeft = 140, kMainTop = 255;
constexpr int kMainClientWidth = 322, kMainClientHeight = 165;

constexpr uint8_t kLeftTop = akLeft | akTop;
constexpr uint8_t kLeftTopRight = akLeft | akTop | akRight;
constexpr uint8_t kTopRight = akTop | akRight;

constexpr int kMonitorMin = 1;
constexpr int kMonitorDesignMax = 1000;

// In tab order 0 to 6, the order of the control panel's table of controls; the labels take no focus.
// clang-format off
constexpr ControlLayout kEdit1 = {.Name = "edit1", .Left = 4, .Top = 8, .Width = 300, .Height = 19,
                                  .Text = "Vallbrinke Rackethall", .Anchors = kLeftTopRight};
constexpr ControlLayout kEdit2 = {.Name = "Edit2", .Left = 8, .Top = 77, .Width = 300, .Height = 25,
                                  .Text = "Aktuellt kvintra", .FontHeight = -16, .Anchors = kLeftTopRight};
constexpr ControlLayout kNumber = {.Name = "RxSpinEdit1", .Left = 9, .Top = 41, .Width = 80, .Height = 29,
                                   .Text = "0", .FontHeight = -19, .Bold = true, .Anchors = kLeftTop,
                                   .Centered = true};
constexpr ControlLayout kBlink = {.Name = "Button1", .Left = 92, .Top = 43, .Width = 117, .Height = 26,
                                  .Text = "Blinka kvintra", .Anchors = kLeftTop, .Fit = tfButton};
constexpr ControlLayout kMonitor = {.Name = "spMonitor", .Left = 8, .Top = 122, .Width = 80, .Height = 21,
                                    .Text = "2", .Anchors = kLeftTop, .Visible = false, .EditorEnabled = false,
                                    .MinValue = kMonitorMin, .MaxValue = kMonitorDesignMax};
constexpr ControlLayout kQuit = {.Name = "Button2", .Left = 252, .Top = 122, .Width = 50, .Height = 25,
                                 .Text = "Avsluta", .Anchors = kTopRight, .Fit = tfButton};
constexpr ControlLayout kSwitch = {.Name = "Button3", .Left = 169, .Top = 122, .Width = 73, .Height = 25,
                                   .Text = "Byt skärm", .Anchors = kTopRight, .Fit = tfButton};
constexpr ControlLayout kMonitorLabel = {.Name = "lbMonitor",
                                         .Left = 8, .Top = 106, .Width = 44, .Height = 13,
                                         .Text = "lbMonitor", .Anchors = kLeftTop, .Fit = tfLabel};
constexpr ControlLayout kTipsLabel = {.Name = "Label1", .Left = 8, .Top = 121, .Width = 159, .Height = 39,
                                      .Text = "Tips: Använd Windowstangenten\r\n+Home = öka\r\n+End = minska",
                                      .Anchors = kLeftTop, .Fit = tfLabel};
// clang-format on

// The settings store's design: the file, its section and version, and the stored properties in their order.
constexpr const char* kSettingsFileName = "kvintra.ini";
constexpr const char* kSettingsSection = "Settings";
constexpr int kSettingsVersion = 0;
constexpr const char* kStoredProps[] = {"edit1.Text", "Edit2.Text", "RxSpinEdit1.Value", "spMonitor.Value"};

// The tray icon's menu, in its order; "-" is a separator line.
struct MenuItemLayout {
    const char* Name;
    const char* Caption;
    bool Default = false; // the command of a double click on the icon
    bool Enabled = true;
    // The caption goes on with the number field's text, as the item shows it when the menu opens.
    bool QuotesNumber = false;
};

// What an item that quotes the number shows before the menu first opens.
constexpr const char* kNumberBeforeOpening = "x";

// clang-format off
constexpr MenuItemLayout kShowPanelItem = {.Name = "Visakontrollpanel1", .Caption = "Visa kontrollpanel",
                                           .Default = true};
constexpr MenuItemLayout kRaiseItem = {.Name = "OkamedEtt", .Caption = "Öka med 1", .QuotesNumber = true};
constexpr MenuItemLayout kLowerItem = {.Name = "Minska", .Caption = "Minska med 1", .QuotesNumber = true};
constexpr MenuItemLayout kBlinkItem = {.Name = "Flasha", .Caption = "Blinka kvintra"};
constexpr MenuItemLayout kQuitItem = {.Name = "Avsluta1", .Caption = "Avsluta"};
constexpr MenuItemLayout kSeparatorItem = {.Name = "N2", .Caption = "-"};
constexpr MenuItemLayout kLinkItem = {.Name = "Vebtorp1", .Caption = "Gå till " KVINTRA_MAKER_DOMAIN};
constexpr MenuItemLayout kNoticeItem = {.Name = "cKvintra1", .Caption = "(c) Kvintra, " KVINTRA_MAKER_DOMAIN,
                                        .Enabled = false};
// clang-format on

// The control panel's design: window, then its controls in tab order, in pixels at 96 pixels per inch.
#pragma once
#include "display/Maker.h"
#include "framework/Control.h"

// How a control's text must fit it: not at all (an edit scrolls its text), as a label's, as a button's.
enum TTextFit : uint8_t { tfNone, tfLabel, tfButton };

struct ControlLayout {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Text;
    int FontHeight; // 0: the form's font
    bool Bold;
    uint8_t Anchors;
    TTextFit Fit = tfNone;
};

constexpr const char* kMainCaption = "Kvintra";
constexpr int kMainLeft = 140, kMainTop = 255;
constexpr int kMainClientWidth = 322, kMainClientHeight = 165;
constexpr const char* kMainFontName = "Tahoma";
constexpr int kMainFontHeight = -11;

constexpr uint8_t kLeftTop = akLeft | akTop;
constexpr uint8_t kLeftTopRight = akLeft | akTop | akRight;
constexpr uint8_t kTopRight = akTop | akRight;

// Tab order 0 to 6 is the order of this list; the labels take no focus.
// clang-format off
constexpr ControlLayout kEdit1 = {"edit1", 4, 8, 300, 19, "Vallbrinke Rackethall", 0, false, kLeftTopRight};
constexpr ControlLayout kEdit2 = {"Edit2", 8, 77, 300, 25, "Aktuellt kvintra", -16, false, kLeftTopRight};
constexpr ControlLayout kNumber = {"RxSpinEdit1", 9, 41, 80, 29, "0", -19, true, kLeftTop};
constexpr ControlLayout kBlink = {"Button1", 92, 43, 117, 26, "Blinka kvintra", 0, false, kLeftTop, tfButton};
constexpr ControlLayout kMonitor = {"spMonitor", 8, 122, 80, 21, "2", 0, false, kLeftTop};
constexpr ControlLayout kQuit = {"Button2", 252, 122, 50, 25, "Avsluta", 0, false, kTopRight, tfButton};
constexpr ControlLayout kSwitch = {"Button3", 169, 122, 73, 25, "Byt skärm", 0, false, kTopRight,
                                   tfButton};
constexpr ControlLayout kMonitorLabel = {"lbMonitor", 8, 106, 44, 13, "lbMonitor", 0, false, kLeftTop,
                                         tfLabel};
constexpr ControlLayout kTipsLabel = {"Label1", 8, 121, 159, 39,
                                      "Tips: Använd Windowstangenten\r\n+Home = öka\r\n+End = minska",
                                      0, false, kLeftTop, tfLabel};
// clang-format on

constexpr int kMonitorMin = 1;
constexpr int kMonitorDesignMax = 1000;

// The settings store's design: the file, its section and version, and the stored properties in their order.
constexpr const char* kSettingsFileName = "kvintra.ini";
constexpr const char* kSettingsSection = "Settings";
constexpr int kSettingsVersion = 0;
constexpr const char* kStoredProps[] = {"edit1.Text", "Edit2.Text", "RxSpinEdit1.Value", "spMonitor.Value"};

// The tray icon's menu, in its order; "-" is a separator line.
struct MenuItemLayout {
    const char* Name;
    const char* Caption;
    bool Default; // the command of a double click on the icon
    bool Enabled;
};

constexpr MenuItemLayout kShowPanelItem = {"Visakontrollpanel1", "Visa kontrollpanel", true, true};
constexpr MenuItemLayout kRaiseItem = {"OkamedEtt", "Öka med 1 (nuvarande x)", false, true};
constexpr MenuItemLayout kLowerItem = {"Minska", "Minska med 1 (nuvarande x)", false, true};
constexpr MenuItemLayout kBlinkItem = {"Flasha", "Blinka kvintra", false, true};
constexpr MenuItemLayout kQuitItem = {"Avsluta1", "Avsluta", false, true};
constexpr MenuItemLayout kSeparatorItem = {"N2", "-", false, true};
constexpr MenuItemLayout kLinkItem = {"Vebtorp1", "Gå till " KVINTRA_MAKER_DOMAIN, false, true};
constexpr MenuItemLayout kNoticeItem = {"cKvintra1", "(c) Kvintra, " KVINTRA_MAKER_DOMAIN, false, false};

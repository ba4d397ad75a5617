// Text building for the control panel, free of windows so that tests call it directly.
#include "PanelText.h"
#include "framework/SpinValue.h"

std::string TrayTipText(const std::string& hallName, const std::string& numberText,
                        const std::string& label) {
    return hallName + "\r\n( " + numberText + " )\r\n" + label;
}

std::string NumberCaption(long double value) {
    return SpinValueText(value);
}

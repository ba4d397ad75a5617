// The control panel's controls at a scale: the designed places scaled, every text given room, and the panel
// widened where a text needs more than its control's designed width. Free of windows.
#pragma once
#include "MainLayout.h"
#include "framework/window/Screen.h"
#include <span>
#include <vector>

// A text's extent in its control's font at the scale laid out for.
struct TextExtent {
    int Width = 0, Height = 0;
};

// One control to lay out: its designed row, whether it shows, and its text measured now.
struct LayoutItem {
    const ControlLayout* Row = nullptr;
    bool Visible = true;
    TextExtent Text;
};

struct PanelArrangement {
    std::vector<TRectBounds> Controls; // in the order of the items
    int ClientWidth = 0, ClientHeight = 0;
};

// Room beside a button's text for its edges and its focus frame, on each side, at 96 dots per inch.
constexpr int kButtonTextMarginX = 4, kButtonTextMarginY = 3;

// Every edge scaled (so a designed gap never closes by rounding); labels and buttons grown right and down to
// their texts; the controls anchored right moved with the edge by as much as the widest growth to their left
// needs, so the designed gaps stay; the panel as wide and as high as that takes.
PanelArrangement ArrangePanel(std::span<const LayoutItem> items, int designClientWidth,
                              int designClientHeight, int dpi);

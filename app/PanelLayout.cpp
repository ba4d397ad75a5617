// The control panel's arrangement at a scale, from its designed rows and its measured texts.
#include "PanelLayout.h"
#include "framework/window/Dpi.h"
#include <algorithm>

namespace {

bool RightAnchoredOnly(const ControlLayout& row) {
    return (row.Anchors & akRight) && !(row.Anchors & akLeft);
}

// What a control needs around its text.
TextExtent Needed(const LayoutItem& item, int dpi) {
    switch (item.Row->Fit) {
    case tfLabel:
        return item.Text;
    case tfButton:
        return {item.Text.Width + 2 * ScaleForDpi(kButtonTextMarginX, dpi),
                item.Text.Height + 2 * ScaleForDpi(kButtonTextMarginY, dpi)};
    case tfNone:
        break;
    }
    return {};
}

// Edges, not sizes, are scaled: two controls that touch or keep apart by design still do.
TRectBounds Scaled(const ControlLayout& row, int dpi) {
    const int left = ScaleForDpi(row.Left, dpi), top = ScaleForDpi(row.Top, dpi);
    return {left, top, ScaleForDpi(row.Left + row.Width, dpi) - left,
            ScaleForDpi(row.Top + row.Height, dpi) - top};
}

bool SideBySide(const TRectBounds& a, const TRectBounds& b) {
    return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

} // namespace

PanelArrangement ArrangePanel(std::span<const LayoutItem> items, int designClientWidth,
                              int designClientHeight, int dpi) {
    PanelArrangement result;
    std::vector<TRectBounds> scaled;
    for (const LayoutItem& item : items) {
        TRectBounds b = Scaled(*item.Row, dpi);
        scaled.push_back(b);
        const TextExtent need = Needed(item, dpi);
        b.Width = std::max(b.Width, need.Width);
        b.Height = std::max(b.Height, need.Height);
        result.Controls.push_back(b);
    }
    auto shown = [&](size_t i, bool rightAnchored) {
        return items[i].Visible && RightAnchoredOnly(*items[i].Row) == rightAnchored;
    };
    auto gap = [&](size_t left, size_t right) {
        return std::max(0, scaled[right].Left - (scaled[left].Left + scaled[left].Width));
    };
    // A control anchored right keeps its right edge and grows to the left, taking its neighbours on the left
    // along: the rightmost first.
    std::vector<size_t> order;
    for (size_t i = 0; i < items.size(); ++i)
        if (shown(i, true)) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return scaled[a].Left > scaled[b].Left; });
    for (size_t n = 0; n < order.size(); ++n) {
        TRectBounds& c = result.Controls[order[n]];
        int pushed = 0;
        for (size_t m = 0; m < n; ++m) {
            const TRectBounds& d = result.Controls[order[m]];
            if (SideBySide(c, d)) pushed = std::max(pushed, scaled[order[m]].Left - d.Left);
        }
        c.Left -= pushed + c.Width - scaled[order[n]].Width;
    }
    // The other controls keep their places and grow to the right; the edge, and the controls anchored to it,
    // move by as much as the largest growth needs so that the designed gaps stay.
    const int clientWidth = ScaleForDpi(designClientWidth, dpi);
    int widening = 0;
    for (size_t a = 0; a < items.size(); ++a) {
        if (!shown(a, false)) continue;
        const TRectBounds& grown = result.Controls[a];
        const int grownRight = grown.Left + grown.Width;
        if (!(items[a].Row->Anchors & akRight)) widening = std::max(widening, grownRight - clientWidth);
        for (size_t b : order)
            if (scaled[b].Left >= scaled[a].Left && SideBySide(grown, result.Controls[b]))
                widening = std::max(widening, grownRight + gap(a, b) - result.Controls[b].Left);
    }
    for (size_t i = 0; i < items.size(); ++i)
        result.Controls[i] = FollowAnchors(result.Controls[i], items[i].Row->Anchors, widening);
    result.ClientWidth = clientWidth + widening;
    result.ClientHeight = ScaleForDpi(designClientHeight, dpi);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Visible)
            result.ClientHeight =
                std::max(result.ClientHeight, result.Controls[i].Top + result.Controls[i].Height);
    return result;
}

#pragma once
// Scope objects over the GUI's regions: each opens its region when made and closes it when it
// goes, so a screen nests them like blocks and an early return still closes them in order.

#include "engine/gui/gui.h"

namespace engine {

// A layout region at rect (in the coordinates of the open clip).
class AreaLayout {
public:
    explicit AreaLayout(Rect rect) { Gui::OpenRegion(rect); }
    ~AreaLayout() { Gui::CloseRegion(); }
    AreaLayout(const AreaLayout&) = delete;
    AreaLayout& operator=(const AreaLayout&) = delete;
};

// A clipped group at rect whose contents are placed from its corner.
class Group {
public:
    explicit Group(Rect rect) { Gui::OpenClip(rect); }
    ~Group() { Gui::CloseClip(); }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
};

// A scrolling column; the (possibly moved) position is written back to the caller's variable.
class ScrollView {
public:
    explicit ScrollView(Vector2& position, Sizing sizing = {}) {
        position = Gui::OpenScroller(position, sizing);
    }
    ~ScrollView() { Gui::CloseScroller(); }
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;
};

// A row (Row true) or a column with `before` springs ahead of its contents and `after` springs
// behind them: left and right of a row, above and below a column.
template <bool Row>
class LinearLayout {
public:
    int after = 0;  // springs added when it closes

    LinearLayout(int before, int trailing, Sizing sizing = {})
        : LinearLayout(nullptr, before, trailing, sizing) {}
    explicit LinearLayout(Sizing sizing) : LinearLayout(nullptr, 0, 0, sizing) {}
    LinearLayout(const GuiLook& look, Sizing sizing) : LinearLayout(&look, 0, 0, sizing) {}
    LinearLayout(const GuiLook& look, int before, int trailing, Sizing sizing = {})
        : LinearLayout(&look, before, trailing, sizing) {}
    ~LinearLayout() {
        for (int i = 0; i < after; ++i) Gui::Spring();
        if constexpr (Row) {
            Gui::CloseRow();
        } else {
            Gui::CloseColumn();
        }
    }
    LinearLayout(const LinearLayout&) = delete;
    LinearLayout& operator=(const LinearLayout&) = delete;

private:
    LinearLayout(const GuiLook* look, int before, int trailing, Sizing sizing) : after(trailing) {
        if constexpr (Row) {
            Gui::OpenRow(look, sizing);
        } else {
            Gui::OpenColumn(look, sizing);
        }
        for (int i = 0; i < before; ++i) Gui::Spring();
    }
};

using HorizontalLayout = LinearLayout<true>;  // springs left and right of a row
using VerticalLayout = LinearLayout<false>;   // springs above and below a column

}  // namespace engine

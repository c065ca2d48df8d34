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

// A row with `left` springs before its contents and `right` springs after them.
class HorizontalLayout {
public:
    int right = 0;  // springs added when it closes

    HorizontalLayout(int left, int trailing, Sizing sizing = {})
        : HorizontalLayout(nullptr, left, trailing, sizing) {}
    explicit HorizontalLayout(Sizing sizing) : HorizontalLayout(nullptr, 0, 0, sizing) {}
    HorizontalLayout(const GuiLook& look, Sizing sizing) : HorizontalLayout(&look, 0, 0, sizing) {}
    HorizontalLayout(const GuiLook& look, int left, int trailing, Sizing sizing = {})
        : HorizontalLayout(&look, left, trailing, sizing) {}
    ~HorizontalLayout() {
        for (int i = 0; i < right; ++i) Gui::Spring();
        Gui::CloseRow();
    }
    HorizontalLayout(const HorizontalLayout&) = delete;
    HorizontalLayout& operator=(const HorizontalLayout&) = delete;

private:
    HorizontalLayout(const GuiLook* look, int left, int trailing, Sizing sizing) : right(trailing) {
        Gui::OpenRow(look, sizing);
        for (int i = 0; i < left; ++i) Gui::Spring();
    }
};

// A column with `top` springs above its contents and `bottom` springs below them.
class VerticalLayout {
public:
    int bottom = 0;  // springs added when it closes

    VerticalLayout(int top, int trailing, Sizing sizing = {})
        : VerticalLayout(nullptr, top, trailing, sizing) {}
    explicit VerticalLayout(Sizing sizing) : VerticalLayout(nullptr, 0, 0, sizing) {}
    VerticalLayout(const GuiLook& look, Sizing sizing) : VerticalLayout(&look, 0, 0, sizing) {}
    VerticalLayout(const GuiLook& look, int top, int trailing, Sizing sizing = {})
        : VerticalLayout(&look, top, trailing, sizing) {}
    ~VerticalLayout() {
        for (int i = 0; i < bottom; ++i) Gui::Spring();
        Gui::CloseColumn();
    }
    VerticalLayout(const VerticalLayout&) = delete;
    VerticalLayout& operator=(const VerticalLayout&) = delete;

private:
    VerticalLayout(const GuiLook* look, int top, int trailing, Sizing sizing) : bottom(trailing) {
        Gui::OpenColumn(look, sizing);
        for (int i = 0; i < top; ++i) Gui::Spring();
    }
};

}  // namespace engine

#pragma once
// Gui: the engine's immediate-mode GUI. Screens call its functions in order on every GUI pass;
// a control draws itself in the drawing pass and reports in the pointer passes whether it was
// clicked. Controls take a rectangle, or take the next rectangle of the open row or column of a
// region, measured in the pass before (Sizing says how an entry may grow). Main thread only.
//
// Every control that reacts takes an id from NewId in call order, so ids match from pass to
// pass; the control that holds the pointer between press and release is the captured one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gui/gui_draw_list.h"
#include "engine/gui/gui_event.h"
#include "engine/gui/gui_look.h"
#include "engine/render/texture2d.h"

namespace engine {

// How an entry of a row or a column may be sized; unset fields leave it to the look.
struct Sizing {
    float width = -1, height = -1;                    // fixed, in pixels, when >= 0
    std::optional<bool> stretchWidth, stretchHeight;  // takes a share of the room left
    float aspect = 0;  // > 0: the height follows the width (width / height = aspect)

    static Sizing Fixed(float w, float h) { return Sizing{}.Width(w).Height(h); }
    static Sizing Wide(float w) { return Sizing{}.Width(w); }
    static Sizing Tall(float h) { return Sizing{}.Height(h); }
    static Sizing Stretch(bool w, bool h) { return Sizing{}.StretchWidth(w).StretchHeight(h); }
    static Sizing Natural() { return Stretch(false, false); }
    static Sizing Square() { return Sizing{}.StretchWidth(true).Aspect(1); }

    Sizing& Width(float w) {
        width = w;
        return *this;
    }
    Sizing& Height(float h) {
        height = h;
        return *this;
    }
    Sizing& StretchWidth(bool on) {
        stretchWidth = on;
        return *this;
    }
    Sizing& StretchHeight(bool on) {
        stretchHeight = on;
        return *this;
    }
    Sizing& Aspect(float a) {
        aspect = a;
        return *this;
    }
};

class Gui {
public:
    using Pass = std::function<void()>;            // one run of a screen's GUI calls
    using Contents = std::function<void(int id)>;  // a dialog's contents, given its region's id

    // --- Passes: a frame's GUI runs its calls once per pass -----------------------------------
    // RunPasses: one measuring pass and one event pass per pointer event of this frame
    // (Input::PointerEvents) and per controller press or sideways push on the focused control
    // (Input::FocusMoves), then a measuring pass and the drawing pass, after which the drawn
    // controls' rectangles go to Input::SetGuiControlRects.
    static void RunPasses(const Pass& pass);
    static void RunEvent(const GuiEvent& event, const Pass& pass);  // measure, then the event
    static void RunPaint(const Pass& pass);                         // measure, then draw
    static const GuiEvent& Event();                                 // the current pass's event
    static GuiEvent& MutableEvent();                                // for controls that take it
    static const GuiDrawList& DrawList();                           // the last drawing pass's
    static const std::vector<Rect>& ControlRects();  // screen rectangles of the last drawing pass

    // --- Screen, scale and theme --------------------------------------------------------------
    static void SetScreenSize(Vector2 pixels);  // the frame's size
    static Vector2 ScreenSize();
    static void SetScale(float scale);  // the display's pixels per GUI unit; rebuilds the theme
    static float Scale();
    static const GuiTheme& Theme();  // the looks of the controls at the current scale
    static void Reset();  // forgets the captured control, layout and scroll state (tests)

    // --- State of the pass --------------------------------------------------------------------
    static int NewId();           // the next control id of this pass (from 1)
    static int Captured();        // the control that holds the pointer; 0 for none
    static void Capture(int id);  // 0 releases
    static bool Changed();        // a control changed a value in this pass
    static void SetChanged(bool changed);
    static Color Tint();  // multiplies every colour drawn; white each pass
    static void SetTint(Color tint);

    // --- Controls at a rectangle (in the coordinates of the open clip) ------------------------
    static void Caption(Rect rect, std::string_view text, const GuiLook* look = nullptr);
    static void Panel(Rect rect, std::string_view text, const GuiLook* look = nullptr);  // framed
    static bool PushButton(Rect rect, std::string_view text, const GuiLook* look = nullptr);
    static bool PictureButton(Rect rect, const Texture2D* picture, const GuiLook* look = nullptr);
    static int Tabs(Rect rect, int selected,
                    const std::vector<std::string>& labels);            // the tab selected
    static float Slider(Rect rect, float value, float min, float max);  // the value, moved
    static void Picture(Rect rect, const Texture2D* texture, Rect uv = {0, 0, 1, 1});
    static void Segment(Vector2 from, Vector2 to, Color color, float width = 1);  // a line
    static void FillRect(Rect rect, Color color);                                 // plain
    // A framed window with a title bar; `contents` runs inside a region over its client area
    // with the given id. Presses inside it go no further.
    static void Dialog(int id, Rect rect, const Contents& contents, std::string_view title);
    static Rect DialogClient(Rect rect);  // where a dialog at rect places its contents

    // --- Clips --------------------------------------------------------------------------------
    static void OpenClip(Rect rect);  // contents positioned from rect's corner, clipped to it
    static void CloseClip();

    // --- Regions: rows and columns, laid out when the region closes ---------------------------
    static void OpenRegion(Rect rect);  // a column filling rect
    static void CloseRegion();          // in the measuring pass: lays the region out
    static void OpenRow(const GuiLook* look = nullptr, Sizing sizing = {});  // framed with a look
    static void CloseRow();
    static void OpenColumn(const GuiLook* look = nullptr, Sizing sizing = {});  // as OpenRow
    static void CloseColumn();
    static void Spring();  // takes a share of the room left along the row or column
    // The next rectangle of the open row or column for an entry at least minSize big.
    static Rect Reserve(Vector2 minSize, Sizing sizing = {}, const GuiLook* look = nullptr);

    // --- Scrollers ----------------------------------------------------------------------------
    // A column that scrolls vertically: the wheel over it, a finger dragging its contents,
    // its thumb dragged, a click on its track (a page towards the click) and the focus ring
    // (bringing the focused control into view) move it; returns the position, kept within the
    // contents.
    static Vector2 OpenScroller(Vector2 position, Sizing sizing = {});
    static void CloseScroller();

    // --- Controls in regions: each reserves its measured size in the open row or column ------
    // (sized as the Sizing says; its unset fields are left to the look)
    static void Caption(std::string_view text, Sizing = {}, const GuiLook* look = nullptr);
    static void Panel(std::string_view text, Sizing = {}, const GuiLook* look = nullptr);
    static bool PushButton(std::string_view text, Sizing = {}, const GuiLook* look = nullptr);
    static bool PictureButton(const Texture2D* picture, Sizing = {});  // two controls high
    static int Tabs(int selected, const std::vector<std::string>& labels, Sizing = {});
    static float Slider(float value, float min, float max, Sizing = {});

    // --- Text and measuring -------------------------------------------------------------------
    static Vector2 Measure(const GuiLook& look, std::string_view text);  // a control's natural size
    static void DrawText(Rect rect, std::string_view text, const GuiLook& look);  // fitted to rect

    // --- Helpers for controls: drawing and the pointer ----------------------------------------
    static void DrawFrame(Rect rect, Color fill, Color border);  // rounded, framed
    static bool Hovered(Rect rect);    // the pointer is over rect and nothing is captured
    static void MarkSolid(Rect rect);  // presses here belong to the GUI, not the world

    // --- Controller focus: the reacting controls of a pass in call order are slots 0, 1, ... -
    static int FocusSlot();                      // this control's slot
    static bool IsFocused(int slot);             // shown focused (a controller moved the focus)
    static bool Activated(int slot);             // this event presses the focused slot; takes it
    static void DrawFocus(Rect rect, int slot);  // the focus ring, in the drawing pass
    static int Focus();                          // the focused slot; -1 while the focus is hidden
};

}  // namespace engine

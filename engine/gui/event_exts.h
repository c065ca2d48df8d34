/*
 * Classifies a GUI event by comparing its kind with the one each test stands for; the overloads
 * with a button also require that button to match. The tests only read the event: they neither
 * take it nor look at the pointer's position, so a caller does both itself.
 */
#pragma once
// EventExts: what kind of pointer event a GUI event is, optionally of which button.

#include "engine/gui/gui_event.h"

namespace engine {

class EventExts {
public:
    static bool IsMouseDown(const GuiEvent& evt) { return evt.kind == GuiEventKind::Press; }
    static bool IsMouseDown(const GuiEvent& evt, int button) {
        return IsMouseDown(evt) && evt.button == button;
    }
    static bool IsMouseDrag(const GuiEvent& evt) { return evt.kind == GuiEventKind::Drag; }
    static bool IsMouseDrag(const GuiEvent& evt, int button) {
        return IsMouseDrag(evt) && evt.button == button;
    }
    static bool IsMouseUp(const GuiEvent& evt) { return evt.kind == GuiEventKind::Release; }
    static bool IsMouseUp(const GuiEvent& evt, int button) {
        return IsMouseUp(evt) && evt.button == button;
    }
    static bool IsScrollWheel(const GuiEvent& evt) { return evt.kind == GuiEventKind::Wheel; }
};

}  // namespace engine

/*
 * Default behaviour for block kinds: hooks that permit placing and react to nothing, plus the
 * picture drawing, name matching and face check that kinds share. DrawPreview lays press handling
 * over DrawPicture.
 */
#include "world/block.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/gui/event_exts.h"
#include "engine/gui/gui.h"

namespace voxisle {

DataBlock Block::Create(BlockDirection) { return DataBlock(blockID, 0); }

bool Block::CanCreateBlock(Vector3i) { return true; }

void Block::OnBlockCreate(Vector3i, DataBlock) {}

void Block::OnBlockDestroy(Vector3i, DataBlock) {}

void Block::OnNeighborBlockChanged(Vector3i, Vector3i) {}

void Block::DrawPicture(engine::Rect rect) {
    // The preview face is looked up only when there is no icon. A missing face and a face without
    // a texture both lead to the name being drawn.
    const Face* face = icon == nullptr ? Face::GetPreviewFace(*this) : nullptr;
    const engine::Texture2D* texture = face != nullptr ? face->GetTexture() : nullptr;
    if (icon != nullptr) {
        engine::Gui::Picture(rect, icon);
    } else if (texture != nullptr) {
        engine::Gui::Picture(rect, texture, face->rect);
    } else {
        // A kind with nothing to show (a prop without faces) still needs to be found: its name.
        engine::GuiLook look = engine::Gui::Theme().caption;
        look.align = engine::TextAlign::Center;
        // look is a copy, so the theme keeps its own size; 20 would become 12 here.
        look.fontSize = std::round(look.fontSize * 0.6f);
        look.padX = look.padY = 2;
        engine::Gui::DrawFrame(rect, {1, 1, 1, 0.06f}, {1, 1, 1, 0.25f});
        engine::Gui::Caption(rect, name, &look);
    }
}

bool Block::DrawPreview(engine::Rect rect) {
    DrawPicture(rect);
    engine::Gui::MarkSolid(rect);
    const int slot = engine::Gui::FocusSlot();
    engine::Gui::DrawFocus(rect, slot);
    // Activation through the focus slot returns first, without taking the mouse event.
    if (engine::Gui::Activated(slot)) return true;
    engine::GuiEvent& event = engine::Gui::MutableEvent();
    if (engine::EventExts::IsMouseDown(event) && rect.Contains(event.position)) {
        event.Take();
        return true;
    }
    return false;
}

bool Block::IsName(std::string_view other) const {
    // Given both end iterators, std::equal also compares lengths, so a mere prefix fails. The
    // casts matter because tolower is undefined for negative char values.
    return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

void Block::RequireFaces() {
    for (const FaceField& field : GetFaceFields()) {
        // The walk follows declaration order and stops at the first empty field; a kind that lists
        // no fields passes.
        if (!field.face->has_value()) {
            throw std::invalid_argument("block kind \"" + name + "\" has no " +
                                        std::string(field.name) + " face");
        }
    }
}

}  // namespace voxisle

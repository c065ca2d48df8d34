/*
 * Lists the saves, one button each, and loads, deletes, imports or offers them for download. The
 * paths in saves and the drawn data in rows run in parallel by index: FollowSaves rebuilds rows
 * when the paths differ, and it has to run before anything indexes them. A press on a row loads
 * it, or while choosingDelete is set marks it in confirming, which puts the question in place of
 * the list. Results come back as text in message, shown above the list. Importing spans frames: a
 * button opens the picker and OnFrame collects the file later.
 */
#include "game/screens/load_map_gui.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_scopes.h"
#include "engine/io/device_files.h"
#include "engine/render/png_reader.h"
#include "game/screens/main_menu_gui.h"
#include "game/screens/menu_layout.h"
#include "game/screens/save_slots.h"
#include "persistence/save_summary.h"
#include "persistence/save_utils.h"

namespace voxisle {

namespace {

// Each thumbnail is a new picture to the GUI's painter, even at the address of an old one.
std::uint64_t thumbnailVersion = 1;

// "1024 × 1024" of a record's size.
std::string SizeText(engine::Vector2 size) {
    // The casts drop the fraction, which to_string would otherwise print as six decimals.
    return std::to_string(static_cast<int>(size.x)) + " \u00d7 " +
           std::to_string(static_cast<int>(size.y));
}

}  // namespace

std::string LoadMapGUI::Caption(int index) { return SaveSlots::Caption(index); }

std::string LoadMapGUI::DownloadName(const std::string& caption) {
    std::string name = "voxisle-";
    for (const char c : caption) {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast. A caption "Save 2" becomes "voxisle-save-2" plus the
        // extension.
        name += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name + SaveUtils::EXTENSION;
}

std::string LoadMapGUI::Load(const std::filesystem::path& path, const AssetLibrary& library) {
    // An empty string means success; any other result is the text to show. The scene changes at
    // the end of the frame, so the GUI pass that called this can finish drawing its rows.
    const SaveSlots::Result result = SaveSlots::Load(path, library);
    if (!result.ok) return result.message;
    engine::Scenes::LoadAtEndOfFrame("Game");
    return {};
}

LoadMapGUI::Row LoadMapGUI::RowOf(const std::filesystem::path& save, std::string caption) {
    Row row;
    row.save = save;
    row.caption = std::move(caption);
    const SaveSummary summary = SaveSummary::Read(save);
    // A problem is logged but does not drop the save: the row is still built from whatever the
    // summary holds.
    if (!summary.problem.empty()) {
        engine::Log::Warning("Load screen: " + save.string() + ": " + summary.problem);
    }
    if (summary.player) {
        std::vector<std::string> parts;
        if (!summary.player->date.empty()) {
            parts.push_back(PlayerRecord::LocalDate(summary.player->date));
        }
        if (summary.player->size) parts.push_back(SizeText(*summary.player->size));
        for (const std::string& part : parts) {
            // The separator goes before every part but the first, so a save with only a date or
            // only a size gets no stray dot.
            row.details += (row.details.empty() ? "" : " \u00b7 ") + part;
        }
    }
    if (row.details.empty()) row.details = "An older save";
    if (!summary.thumbnail.empty()) {
        try {
            // A picture that cannot be decoded costs only the thumbnail: the exception stops here,
            // the row keeps its null pointer, and DrawRow paints an empty frame in its place.
            row.thumbnail = engine::PngReader::Decode(summary.thumbnail, row.caption);
            row.thumbnail->version = thumbnailVersion++;
        } catch (const std::exception& error) {
            engine::Log::Warning("Load screen: " + save.string() + ": " + error.what());
        }
    }
    return row;
}

void LoadMapGUI::FollowSaves() {
    // Comparing with both ends given also catches a difference in length. Only paths are compared,
    // so while the list stays the same no save file is opened again, though this runs on each GUI
    // pass.
    if (std::equal(
            saves.begin(), saves.end(), rows.begin(), rows.end(),
            [](const std::filesystem::path& save, const Row& row) { return save == row.save; })) {
        return;
    }
    rows.clear();
    const std::vector<std::string> captions = SaveSlots::Captions(saves);
    for (std::size_t i = 0; i < saves.size(); ++i) rows.push_back(RowOf(saves[i], captions[i]));
}

void LoadMapGUI::Refresh() {
    saves = SaveSlots::List();
    FollowSaves();
    // Both end with the old list: an index kept in confirming could name a different save in the
    // new one.
    choosingDelete = false;
    confirming.reset();
}

void LoadMapGUI::OnShown() {
    // Refresh leaves message alone because deleting and importing set it just before they refresh;
    // only showing the screen anew clears it.
    Refresh();
    message.clear();
}

void LoadMapGUI::DrawRow(std::size_t index, float width, float height) {
    using engine::Gui;
    const engine::GuiTheme& theme = Gui::Theme();
    const engine::Rect rect =
        Gui::Reserve({width, height}, engine::Sizing::Fixed(width, height), &theme.button);
    // The row is one button, so a click, a finger and the focus ring each meet one control.
    if (Gui::PushButton(rect, "")) {
        // The same press means two things: while a save is being chosen for deletion it only marks
        // the row, and nothing is deleted before the confirmation.
        if (choosingDelete) {
            confirming = index;
        } else {
            message = library != nullptr ? Load(saves[index], *library) : "Not loaded: no kinds";
        }
    }
    const Row& row = rows[index];
    const float inset = theme.button.padY;
    // The thumbnail is a square with the same inset on all sides: a row 60 high with an inset of 6
    // leaves 48. The text begins one more inset to its right.
    const float side = height - 2 * inset;
    Gui::Picture({rect.x + inset, rect.y + inset, side, side}, row.thumbnail.get());
    if (row.thumbnail == nullptr) {
        Gui::DrawFrame({rect.x + inset, rect.y + inset, side, side}, theme.panel.fill,
                       theme.panel.border);
    }
    const float textX = rect.x + side + 2 * inset;
    const engine::Rect text{textX, rect.y + inset, rect.x + rect.width - textX, side};
    engine::GuiLook captionLook = theme.caption;
    // The caption takes the upper 55 percent and the details the lower half, so the two boxes
    // overlap slightly.
    Gui::Caption({text.x, text.y, text.width, text.height * 0.55f}, row.caption, &captionLook);
    engine::GuiLook detailsLook = theme.caption;
    detailsLook.fontSize = std::round(theme.caption.fontSize * 0.75f);
    detailsLook.text.a = 0.75f;
    Gui::Caption({text.x, text.y + text.height * 0.5f, text.width, text.height * 0.5f}, row.details,
                 &detailsLook);
}

void LoadMapGUI::DrawConfirmation(float width) {
    using engine::Gui;
    const engine::GuiTheme& theme = Gui::Theme();
    engine::GuiLook look = theme.panel;
    look.wrapWidth = width - 2 * look.padX;
    // Needs confirming to be set and within rows; OnGuiPass checks this before it calls.
    const std::string question = "Delete " + rows[*confirming].caption +
                                 "? It is moved to the Deleted folder of the save folder.";
    Gui::Panel(question, engine::Sizing::Fixed(width, Gui::Measure(look, question).y), &look);
    // "Keep" where "Delete..." was, so a second press there changes nothing.
    engine::HorizontalLayout buttons(0, 0, engine::Sizing::Wide(width));
    if (Gui::PushButton("Keep", engine::Sizing::Stretch(true, false))) {
        confirming.reset();
        choosingDelete = false;
    }
    if (Gui::PushButton("Delete", engine::Sizing::Stretch(true, false))) {
        // The path is copied first because Refresh replaces saves and resets confirming.
        const std::filesystem::path save = saves[*confirming];
        message = SaveSlots::Delete(save).message;
        Refresh();
    }
}

void LoadMapGUI::OnGuiPass() {
    using engine::Gui;
    // Comes first so that rows matches saves before the code below indexes both with the same
    // number.
    FollowSaves();
    MenuLayout layout;
    const engine::GuiTheme& theme = Gui::Theme();
    // The list, the message and the buttons share one width, so a long message wraps instead of
    // widening the menu; a row holds its thumbnail, its caption and its date and size.
    const float rowHeight = std::round(theme.button.minHeight * 1.5f);
    engine::GuiLook detailsLook = theme.caption;
    detailsLook.fontSize = std::round(theme.caption.fontSize * 0.75f);
    // The width comes from a sample date and size, not from the saves, so the menu does not change
    // width with its contents.
    const float detailsWidth =
        Gui::Measure(detailsLook, "2027-01-03 05:25 \u00b7 1024 \u00d7 1024").x;
    // Room beside each save for its download where there is one.
    const float download = engine::DeviceFiles::Available() ? theme.button.minWidth : 0.0f;
    const float width = std::min(
        MenuLayout::Area().width,
        std::max(theme.button.minWidth * 1.6f, rowHeight + detailsWidth + theme.button.padX) +
            download + theme.scrollBar);
    // Two button heights with their spacing are set aside, and the message and the prompt below
    // take their own share: an area 600 high with buttons of 40 and spacing 8 leaves 504 to the
    // list.
    float room = MenuLayout::Area().height - 2 * (theme.button.minHeight + theme.spacing);
    if (!message.empty()) {
        engine::GuiLook look = theme.panel;
        look.wrapWidth = width - 2 * look.padX;
        const engine::Vector2 size = Gui::Measure(look, message);
        Gui::Panel(message, engine::Sizing::Fixed(width, size.y), &look);
        room -= size.y + theme.spacing;
    }
    if (confirming && *confirming < saves.size()) {
        DrawConfirmation(width);
        // The question stands in for the list and its buttons, so no other save can be pressed
        // while it is open.
        return;
    }
    if (saves.empty()) Gui::Caption("Saves not found");
    if (choosingDelete && !saves.empty()) {
        Gui::Caption("Choose the save to delete");
        room -= theme.button.minHeight + theme.spacing;
    }
    if (!saves.empty()) {
        // Many saves scroll within the menu's room, so the buttons stay on screen.
        const float row = rowHeight + theme.spacing;
        // The list is as high as its rows until the room runs out: with rows of 68 and room for
        // 504, three saves take 204 and twenty take 504. One row is the least, even if a long
        // message has used up the room.
        const float height = std::min(room, row * static_cast<float>(saves.size()));
        engine::ScrollView list(scroll, engine::Sizing::Fixed(width, std::max(height, row)));
        for (std::size_t i = 0; i < saves.size(); ++i) {
            if (!engine::DeviceFiles::Available()) {
                DrawRow(i, width - theme.scrollBar, rowHeight);
                continue;
            }
            // The browser keeps its saves to itself: a download takes one out to the device.
            engine::HorizontalLayout line(0, 0, engine::Sizing::Stretch(true, false));
            // The row gives up the button's width and one spacing, so both fit on the line beside
            // the scroll bar.
            DrawRow(i, width - theme.scrollBar - download - theme.spacing, rowHeight);
            if (Gui::PushButton("Download", engine::Sizing::Fixed(download, rowHeight))) {
                engine::DeviceFiles::Offer(saves[i], DownloadName(rows[i].caption));
            }
        }
    }
    engine::HorizontalLayout buttons(0, 0, engine::Sizing::Wide(width));
    if (!saves.empty() && Gui::PushButton(choosingDelete ? "Cancel" : "Delete...",
                                          engine::Sizing::Stretch(true, false))) {
        // One button enters and leaves the choosing mode; the last result is cleared because it no
        // longer concerns what is on screen.
        choosingDelete = !choosingDelete;
        message.clear();
    }
    if (Gui::PushButton("Back", engine::Sizing::Stretch(true, false))) SetScreen<MainMenuGUI>();
    if (engine::DeviceFiles::Available() &&
        Gui::PushButton("From device", engine::Sizing::Stretch(true, false))) {
        std::error_code ignored;
        // The error code form does not throw, so a folder that cannot be made does not break off
        // the GUI pass.
        std::filesystem::create_directories(SaveUtils::SavesPath(), ignored);
        // The choice is not waited for here: OnFrame asks for the picked file on later frames.
        engine::DeviceFiles::Pick(SaveSlots::ImportLanding(), SaveUtils::EXTENSION);
    }
}

void LoadMapGUI::OnFrame() {
    const std::optional<engine::DeviceFiles::Picked> picked = engine::DeviceFiles::TakePicked();
    if (!picked) return;
    // An empty path marks a file that could not be read. The log gets the full error, the screen
    // only the name.
    if (picked->file.empty()) {
        engine::Log::Error("Import failed: " + picked->name + ": " + picked->error);
        message = "Not imported: the browser could not read " + picked->name;
        return;
    }
    engine::Log::Info("Importing " + picked->name + " from the device");
    message = library != nullptr ? SaveSlots::Import(picked->file, *library).message
                                 : "Not imported: no kinds";
    engine::Log::Info("load screen: " + message);
    // Lists the folder again so that an imported save shows at once; message survives this.
    Refresh();
}

}  // namespace voxisle

/*
 * Judges one line of a script against the running game and answers with an empty string when it
 * holds, or else with the reason it does not. Check splits the line into words and picks a checker
 * by the first; the checker gets all the words, keyword included, so its word counts are one
 * higher than its arguments. A checker tests the form of the line first, then looks up the live
 * objects it needs and compares. The state is judged as it is at the call, with no waiting. Sound
 * checks alone keep something between calls, so their order in a script matters.
 */
#include "game/script_expectations.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "game/game_state.h"
#include "game/saved_player.h"
#include "game/screens/inventory_gui.h"
#include "game/screens/pause_gui.h"
#include "game/settings.h"
#include "game/world_builder.h"
#include "persistence/map_saver.h"
#include "persistence/save_utils.h"
#include "player/builder.h"
#include "player/player_flight.h"
#include "player/player_hotbar.h"
#include "world/map.h"

namespace voxisle {

namespace {
// Splits at spaces and tabs, and runs of them count as one gap. The words are views into `text`,
// so they must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
        // After the last word no separator is found and the search gives npos; the minimum turns
        // that into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string Format(engine::Vector3 v) {
    // snprintf cuts off what does not fit, so extreme coordinates shorten the message and do not
    // overrun the buffer.
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f %.3f %.3f)", v.x, v.y, v.z);
    return text;
}

// Looked up afresh for each check, so no pointer is held across a scene change. Callers must allow
// for null.
engine::SceneObject* Player() { return engine::SceneObject::FindByTag("Player"); }

// With "position 10 * 5 0.5" a player at (10.4, 80, 4.6) passes: x and z are each 0.4 off and y is
// not looked at. The axes are taken in order and the first that fails decides the answer.
std::string CheckPosition(const std::vector<std::string_view>& words) {
    if (words.size() != 5) return "expected \"position X Y Z TOLERANCE\"";
    const auto tolerance = engine::ParseNumber<float>(words[4]);
    if (!tolerance) return "bad tolerance \"" + std::string(words[4]) + "\"";
    engine::SceneObject* player = Player();
    if (player == nullptr) return "no player";
    const engine::Vector3 at = player->GetTransform().Position();
    for (int axis = 0; axis < 3; ++axis) {
        const std::string_view word = words[1 + axis];
        if (word == "*") continue;
        const auto wanted = engine::ParseNumber<float>(word);
        if (!wanted) return "bad coordinate \"" + std::string(word) + "\"";
        // Written as "not within" so that a NaN coordinate fails: a comparison with NaN is false,
        // and a plain "greater than" test would let it through.
        if (!(std::abs(at[axis] - *wanted) <= *tolerance)) return "the player is at " + Format(at);
    }
    return {};
}

// The block's name must match exactly, capitals included, unlike the names in a hotbar check. The
// data is compared when a sixth word gives it; otherwise any data will do.
std::string CheckCell(const std::vector<std::string_view>& words) {
    if (words.size() != 5 && words.size() != 6) return "expected \"cell X Y Z NAME [DATA]\"";
    const auto x = engine::ParseNumber<int>(words[1]), y = engine::ParseNumber<int>(words[2]),
               z = engine::ParseNumber<int>(words[3]);
    if (!x || !y || !z) return "bad cell position";
    const Map* map = Map::instance();
    if (map == nullptr) return "no map";
    const DataBlock cell = map->GetBlock(*x, *y, *z);
    // Put together before the comparisons, so a wrong name and wrong data are both answered with
    // the full content of the cell.
    const std::string found = cell.ToString() + " data " + std::to_string(cell.data);
    if (cell.ToString() != words[4]) return "the cell holds " + found;
    if (words.size() == 6) {
        const auto data = engine::ParseNumber<int>(words[5]);
        if (!data) return "bad data \"" + std::string(words[5]) + "\"";
        if (cell.data != *data) return "the cell holds " + found;
    }
    return {};
}

// Null both without a player and for a player without a Builder; the checks of cursor, aim and
// selection report the two cases alike.
Builder* PlayerBuilder() {
    engine::SceneObject* player = Player();
    return player != nullptr ? player->Find<Builder>() : nullptr;
}

std::string CheckCursor(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || (words[1] != "shown" && words[1] != "hidden")) {
        return "expected \"cursor shown|hidden\"";
    }
    const Builder* builder = PlayerBuilder();
    if (builder == nullptr) return "no builder on the player";
    const bool shown = builder->IsCursorShown();
    if (shown != (words[1] == "shown")) return shown ? "the cursor is shown" : "it is hidden";
    return {};
}

std::string CheckAim(const std::vector<std::string_view>& words) {
    if (words.size() != 4) return "expected \"aim X Y Z\"";
    const auto x = engine::ParseNumber<int>(words[1]), y = engine::ParseNumber<int>(words[2]),
               z = engine::ParseNumber<int>(words[3]);
    if (!x || !y || !z) return "bad cell position";
    const Builder* builder = PlayerBuilder();
    if (builder == nullptr) return "no builder on the player";
    Vector3i pos, prevPos;
    const DataBlock target = builder->GetCursor(pos, prevPos);
    // The position alone is not enough: the target there must also be a block that is not empty.
    if (pos == Vector3i(*x, *y, *z) && !target.IsEmpty()) return {};
    return "aimed at " + target.ToString() + " " + pos.ToString() + " from " + prevPos.ToString();
}

std::string CheckSelected(const std::vector<std::string_view>& words) {
    if (words.size() != 2) return "expected \"selected NAME\"";
    const Builder* builder = PlayerBuilder();
    if (builder == nullptr) return "no builder on the player";
    // With no block selected the name is "nothing", so a script can ask for that with "selected
    // nothing".
    const std::string name =
        builder->selectedBlock != nullptr ? builder->selectedBlock->name : "nothing";
    return name == words[1] ? std::string() : "selected is " + name;
}

// "hotbar N [NAME ...]": slot N (1 to 9) selected, and from the first slot on the kinds named,
// * for any.
std::string CheckHotbar(const std::vector<std::string_view>& words) {
    // The second word is read just when there is one; a missing word and one that is no number
    // both end in the usage message.
    const auto slot = words.size() >= 2 ? engine::ParseNumber<int>(words[1]) : std::nullopt;
    if (!slot || *slot < 1 || *slot > Hotbar::SLOTS || words.size() > 2 + Hotbar::SLOTS) {
        return "expected \"hotbar N [NAME ...]\" with N 1 to 9 and at most nine names";
    }
    const PlayerHotbar* hotbar = PlayerHotbar::Find();
    if (hotbar == nullptr) return "no hotbar on the player";
    const std::vector<std::string> names = hotbar->Get().Names();
    // Scripts and messages count slots from 1, the hotbar from 0: "hotbar 3" asks for
    // SelectedSlot() to be 2.
    std::string found = "slot " + std::to_string(hotbar->Get().SelectedSlot() + 1) + " of";
    for (const std::string& name : names) found += " " + (name.empty() ? "-" : name);
    if (hotbar->Get().SelectedSlot() != *slot - 1) return found;
    for (std::size_t i = 2; i < words.size(); ++i) {
        // The names begin at the third word, so word 2 belongs to slot index 0. "hotbar 2 * Stone"
        // takes anything in the first slot and wants Stone in the second; slots past the last name
        // given are not compared.
        if (words[i] != "*" && !engine::EqualsIgnoringCase(words[i], names[i - 2])) return found;
    }
    return {};
}

std::string CheckScreen(const std::vector<std::string_view>& words) {
    if (words.size() != 2 ||
        (words[1] != "game" && words[1] != "paused" && words[1] != "inventory")) {
        return "expected \"screen game|paused|inventory\"";
    }
    const InventoryGUI* inventory = InventoryGUI::instance();
    // Pause is asked first, so an inventory that is open during a pause counts as "paused".
    // Without an InventoryGUI the answer is "game".
    const std::string_view shown = GameState::IsPause()                      ? "paused"
                                   : inventory != nullptr && inventory->show ? "inventory"
                                                                             : "game";
    return shown == words[1] ? std::string() : "the screen is " + std::string(shown);
}
// The words after the first, one space between each two: a name or a text.
std::string Text(const std::vector<std::string_view>& words) {
    std::string text;
    // Starts after the keyword. Since the words are joined by single spaces, "scene Main   Menu"
    // asks for "Main Menu".
    for (std::size_t i = 1; i < words.size(); ++i) {
        text += (i > 1 ? " " : "") + std::string(words[i]);
    }
    return text;
}

std::string CheckScene(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return "expected \"scene NAME\"";
    const std::string& active = engine::Scenes::ActiveName();
    // The whole name must match, while a message check is content with the beginning.
    return active == Text(words) ? std::string() : "the scene is \"" + active + "\"";
}

std::string CheckView(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || words[1] != "complete") return "expected \"view complete\"";
    const WorldBuilder* builder = engine::SceneObject::FindFirst<WorldBuilder>();
    if (builder == nullptr) return "no world builder";
    return builder->ViewComplete() ? std::string() : "the view is still being built";
}

std::string CheckMessage(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return "expected \"message TEXT\"";
    const PauseGUI* pause = engine::SceneObject::FindFirst<PauseGUI>();
    if (pause == nullptr) return "no pause screen";
    // A prefix is enough: "message Saved as" holds for "Saved as Map 3", so a script need not know
    // the number.
    if (pause->message.starts_with(Text(words))) return {};
    return "the message is \"" + pause->message + "\"";
}

// Each of `wanted` (words, "*" for any) within `tolerance` of `found`; else why not.
std::string CheckNumbers(const std::vector<std::string_view>& wanted, std::string_view tolerance,
                         const std::vector<float>& found, const std::string& what) {
    // `found` must hold at least as many values as `wanted`, as both are read with the same index;
    // the callers pass one of each for the sun and two for the look.
    const auto within = engine::ParseNumber<float>(tolerance);
    if (!within) return "bad tolerance \"" + std::string(tolerance) + "\"";
    std::string foundText;
    for (float value : found) {
        foundText += (foundText.empty() ? "" : " ") + std::to_string(value);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*") continue;
        const auto number = engine::ParseNumber<float>(wanted[i]);
        if (!number) return "bad number \"" + std::string(wanted[i]) + "\"";
        // The reason lists all the values found, not just the one that is off. As with positions,
        // NaN counts as a failure.
        if (!(std::abs(found[i] - *number) <= *within)) return what + " is " + foundText;
    }
    return {};
}

std::string CheckSun(const std::vector<std::string_view>& words) {
    if (words.size() != 3) return "expected \"sun LEVEL TOLERANCE\"";
    const PauseGUI* pause = engine::SceneObject::FindFirst<PauseGUI>();
    if (pause == nullptr) return "no pause screen";
    // The level comes from the PauseGUI object, so the check needs one in the scene. A failure
    // reads like "the sun level is 0.500000", with the six decimals of std::to_string.
    return CheckNumbers({words[1]}, words[2], {pause->sunLevel}, "the sun level");
}

std::string CheckLook(const std::vector<std::string_view>& words) {
    if (words.size() != 4) return "expected \"look PITCH YAW TOLERANCE\"";
    const std::optional<engine::Vector2> look = SavedPlayer::Capture().look;
    if (!look) return "no player";
    // Pitch is compared with x and yaw with y. The difference is a plain subtraction with no wrap
    // at 360, so a script gives the angles in the form Capture returns them.
    return CheckNumbers({words[1], words[2]}, words[3], {look->x, look->y}, "the look");
}

std::string CheckSave(const std::vector<std::string_view>& words) {
    // True when the save should be there: two words ask for the file, and a third word, "missing",
    // asks for its absence.
    const bool wanted = words.size() == 2;
    if (!wanted && (words.size() != 3 || words[2] != "missing")) {
        return "expected \"save NAME [missing]\"";
    }
    const std::filesystem::path archive =
        SaveUtils::SavesPath() / (std::string(words[1]) + SaveUtils::EXTENSION);
    // With an error code given, is_regular_file does not throw; when the path cannot be examined
    // it answers false, the same as for no file.
    std::error_code error;
    if (std::filesystem::is_regular_file(archive, error) == wanted) return {};
    return "the save folder " + std::string(wanted ? "holds no " : "still holds ") +
           std::string(words[1]) + SaveUtils::EXTENSION;
}

std::string CheckPacking(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || (words[1] != "yes" && words[1] != "no")) {
        return "expected \"packing yes|no\"";
    }
    const bool packing = MapSaver::Packing();
    // Both sides are yes-or-no values, so this one comparison covers "yes" while packing and "no"
    // while not.
    if (packing == (words[1] == "yes")) return {};
    return packing ? "a save is being packed" : "no save is being packed";
}

std::string CheckFlying(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || (words[1] != "yes" && words[1] != "no")) {
        return "expected \"flying yes|no\"";
    }
    engine::SceneObject* player = Player();
    const PlayerFlight* flight = player != nullptr ? player->Find<PlayerFlight>() : nullptr;
    // A player without a PlayerFlight fails "flying no" as well: the check needs something that
    // could fly before it judges whether it does.
    if (flight == nullptr) return "no walking player";
    return flight->IsFlying() == (words[1] == "yes") ? std::string()
           : flight->IsFlying()                      ? "flying"
                                                     : "walking";
}

// A setting of the run by its preference's key.
std::string CheckSetting(const std::vector<std::string_view>& words) {
    // The value is the stored whole number, not the text on the settings screen: an Autosave shown
    // as "Off" is 0 here.
    if (words.size() != 3) return "expected \"setting KEY VALUE\"";
    const auto wanted = engine::ParseNumber<int>(words[2]);
    if (!wanted) return "bad value \"" + std::string(words[2]) + "\"";
    const Settings settings = Settings::Current();
    // Going through the fields by number relies on their running from 0 to FIELD_COUNT - 1 without
    // gaps. The key must match exactly.
    for (int i = 0; i < Settings::FIELD_COUNT; ++i) {
        const auto field = static_cast<Settings::Field>(i);
        if (Settings::RangeOf(field).key != words[1]) continue;
        if (settings[field] == *wanted) return {};
        return std::string(words[1]) + " is " + std::to_string(settings[field]);
    }
    return "no setting \"" + std::string(words[1]) + "\"";
}

// Holds wherever the size can be read, and logs it: "resident LABEL: 312.4 MB, peak 330.1 MB".
std::string CheckResident(const std::vector<std::string_view>& words) {
    if (words.size() > 2) return "expected \"resident [LABEL]\"";
    const auto size = engine::Memory::ResidentSize();
    if (!size) return "the resident size cannot be read here";
    char line[160];
    // The label is a view with no terminating zero, so its length goes in as the precision;
    // without a label that is 0 and nothing is printed for it. Dividing by 1048576, which is 1024
    // * 1024, turns bytes into MB: 314572800 gives 300.0.
    std::snprintf(line, sizeof line, "resident %.*s: %.1f MB, peak %.1f MB",
                  words.size() == 2 ? static_cast<int>(words[1].size()) : 0,
                  words.size() == 2 ? words[1].data() : "",
                  static_cast<double>(size->now) / 1048576.0,
                  static_cast<double>(size->peak) / 1048576.0);
    engine::Log::Info(line);
    return {};
}
// Plays of a sound since the last check of it: at least one, or exactly COUNT. Each check
// starts the next count, so a script can ask for a sound after each thing it does.
std::string CheckSound(const std::vector<std::string_view>& words) {
    if (words.size() != 2 && words.size() != 3) return "expected \"sound NAME [COUNT]\"";
    std::optional<int> wanted;
    if (words.size() == 3) {
        wanted = engine::ParseNumber<int>(words[2]);
        // A count of 0 is allowed and asks that the sound was not played since its last check.
        if (!wanted || *wanted < 0) return "bad count \"" + std::string(words[2]) + "\"";
    }
    const std::string name(words[1]);
    // Comes before the counts are touched, so an unknown name fails as such and leaves no entry in
    // the map.
    if (!engine::Audio::Find(name)) return "no sound is called \"" + name + "\"";
    static std::map<std::string, int> checked;  // the play count at each sound's last check
    const int total = engine::Audio::PlayCount(name);
    // A sound not checked before gets the entry 0, so its first check covers all plays counted so
    // far. With 5 at the last check and 7 now, plays is 2 and "sound NAME 2" holds.
    const int plays = total - checked[name];
    // Stored before the verdict, so a failed check starts the next count too. A second check
    // straight after finds 0 plays.
    checked[name] = total;
    if (wanted ? plays == *wanted : plays > 0) return {};
    return "it played " + std::to_string(plays) + " time(s) since it was last checked";
}
}  // namespace

// Keywords are matched exactly, capitals included. A new expectation needs its checker above and a
// line in this chain.
std::string ScriptExpectations::Check(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    // A blank line is a failure, not a pass; this also makes sure that words[0] exists for the
    // comparisons below.
    if (words.empty()) return "nothing to check";
    if (words[0] == "position") return CheckPosition(words);
    if (words[0] == "cell") return CheckCell(words);
    if (words[0] == "cursor") return CheckCursor(words);
    if (words[0] == "selected") return CheckSelected(words);
    if (words[0] == "aim") return CheckAim(words);
    if (words[0] == "hotbar") return CheckHotbar(words);
    if (words[0] == "screen") return CheckScreen(words);
    if (words[0] == "scene") return CheckScene(words);
    if (words[0] == "message") return CheckMessage(words);
    if (words[0] == "view") return CheckView(words);
    if (words[0] == "resident") return CheckResident(words);
    if (words[0] == "sound") return CheckSound(words);
    if (words[0] == "sun") return CheckSun(words);
    if (words[0] == "look") return CheckLook(words);
    if (words[0] == "save") return CheckSave(words);
    if (words[0] == "flying") return CheckFlying(words);
    if (words[0] == "packing") return CheckPacking(words);
    if (words[0] == "setting") return CheckSetting(words);
    // An unknown keyword gives a reason too, so a misspelt line cannot count as fulfilled.
    return "unknown expectation \"" + std::string(words[0]) + "\"";
}

}  // namespace voxisle

/*
 * Turns a player's record into JSON text and back, and formats its dates. Writing leaves out
 * optional fields that are unset; reading checks the known fields that are present and throws at
 * the first bad one, so a caller gets a whole record or none. The limits for position and size
 * come from the map's dimensions. A date is accepted as any string on reading and is taken apart
 * only when it is to be shown.
 */
#include "persistence/player_record.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "world/map.h"

namespace voxisle {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& field, const std::string& why) {
    throw std::runtime_error("\"" + field + "\" " + why);
}

// A finite number in [min, max].
float Number(const json& value, const std::string& field, double min, double max) {
    if (!value.is_number()) Refuse(field, "is not a number");
    const double number = value.get<double>();
    // NaN would pass both comparisons, so finiteness is tested separately. Both limits are
    // inclusive: a position exactly on the map's far edge is accepted.
    if (!std::isfinite(number) || number < min || number > max) {
        Refuse(field, "is out of its range " + std::to_string(min) + " ... " + std::to_string(max));
    }
    return static_cast<float>(number);
}

// An array of exactly `count` numbers, the i-th within limits[i].
template <std::size_t N>
std::array<float, N> Numbers(const json& value, const std::string& field,
                             const std::array<std::pair<double, double>, N>& limits) {
    // The array test is needed besides the count, since size() of a JSON object counts its members
    // and could also equal N.
    if (!value.is_array() || value.size() != N) {
        Refuse(field, "is not a list of " + std::to_string(N) + " numbers");
    }
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        numbers[i] = Number(value[i], field, limits[i].first, limits[i].second);
    }
    return numbers;
}

constexpr double SIDE_X = Map::X_SIZE, SIDE_Z = Map::Z_SIZE;
// A flying player may be above the map's top; twice its height is as high as anyone flies.
constexpr double TOP = 2.0 * Map::Y_SIZE;
constexpr const char* DATE_FORMAT = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

std::string PlayerRecord::ToJson() const {
    json document = json::object();
    if (position) document["position"] = {position->x, position->y, position->z};
    // nlohmann::json turns a list of pairs that each start with a string into an object, while the
    // plain number lists for position and size become arrays.
    if (look) document["look"] = {{"pitch", look->x}, {"yaw", look->y}};
    if (sunLevel) document["sun"] = *sunLevel;
    if (seed) document["seed"] = *seed;
    // The size is held as floats but written as whole numbers, 64 rather than 64.0.
    if (size) document["size"] = {std::lround(size->x), std::lround(size->y)};
    if (!date.empty()) document["date"] = date;
    // Written even when empty, as [], which reads back as an empty hotbar.
    document["hotbar"] = hotbar;
    return document.dump(2) + "\n";
}

PlayerRecord PlayerRecord::FromJson(std::string_view text) {
    // With exceptions switched off, a failed parse returns a discarded value, which is tested
    // before anything else is asked of it.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("not JSON");
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    PlayerRecord record;
    if (const auto it = document.find("position"); it != document.end()) {
        const auto p = Numbers<3>(*it, "position", {{{0.0, SIDE_X}, {0.0, TOP}, {0.0, SIDE_Z}}});
        record.position = engine::Vector3(p[0], p[1], p[2]);
    }
    if (const auto it = document.find("look"); it != document.end()) {
        if (!it->is_object() || !it->contains("pitch") || !it->contains("yaw")) {
            Refuse("look", "is not an object of \"pitch\" and \"yaw\"");
        }
        record.look = engine::Vector2(Number(it->at("pitch"), "look.pitch", -90.0, 90.0),
                                      Number(it->at("yaw"), "look.yaw", -360.0, 360.0));
    }
    if (const auto it = document.find("sun"); it != document.end()) {
        record.sunLevel = Number(*it, "sun", 0.0, 1.0);
    }
    if (const auto it = document.find("seed"); it != document.end()) {
        // The parser stores only non-negative whole literals as unsigned, so -1 and 5.0 are
        // refused. Comparing in 64 bits catches 4294967296, which would wrap to 0 if it were read
        // as 32 bits first.
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() > UINT32_MAX) {
            Refuse("seed", "is not a whole number 0 ... " + std::to_string(UINT32_MAX));
        }
        record.seed = it->get<std::uint32_t>();
    }
    if (const auto it = document.find("size"); it != document.end()) {
        const auto s = Numbers<2>(*it, "size", {{{1.0, SIDE_X}, {1.0, SIDE_Z}}});
        record.size = engine::Vector2(s[0], s[1]);
    }
    if (const auto it = document.find("date"); it != document.end()) {
        if (!it->is_string()) Refuse("date", "is not a string");
        record.date = it->get<std::string>();
    }
    if (const auto it = document.find("hotbar"); it != document.end()) {
        if (!it->is_array()) Refuse("hotbar", "is not a list of kind names");
        for (const json& name : *it) {
            if (!name.is_string()) Refuse("hotbar", "is not a list of kind names");
            record.hotbar.push_back(name.get<std::string>());
        }
    }
    return record;
}

std::string PlayerRecord::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, DATE_FORMAT, &utc);
    return text;
}

std::string PlayerRecord::LocalDate(std::string_view date) {
    std::tm utc{};
    const std::string text(date);
    char zone = 0;
    // Seven conversions must succeed, six numbers and the zone letter, so a date cut short or
    // without its Z is returned unchanged.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone) != 7 ||
        zone != 'Z') {
        return text;
    }
    // std::tm counts years from 1900 and months from 0: 2027-01 becomes 127 and 0.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // timegm reads the fields as UTC, where mktime would take them as local time. localtime_r then
    // applies the zone: 04:25 UTC shows as 05:25 one hour ahead.
    const std::time_t when = timegm(&utc);
    std::tm local{};
    if (when == static_cast<std::time_t>(-1) || localtime_r(&when, &local) == nullptr) return text;
    char shown[32];
    std::strftime(shown, sizeof shown, "%Y-%m-%d %H:%M", &local);
    return shown;
}

}  // namespace voxisle

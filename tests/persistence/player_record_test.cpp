/*
 * Checks the JSON form of the player record and the way its date is shown. The first test sends a
 * full record and a blank one through ToJson and back through FromJson. The second feeds FromJson
 * a table of texts, each of which must either be read or be refused with a message that names what
 * is wrong. The last one shows dates under a time zone it sets for the whole process, and puts the
 * old zone back at the end.
 */
#include "persistence/player_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/core/platform.h"

namespace voxisle {
namespace {

TEST(PlayerRecordTest, EveryFieldComesBackFromItsJson) {
    PlayerRecord record;
    record.position = engine::Vector3(30.5f, 10.0f, 1023.25f);
    record.look = engine::Vector2(-15.0f, 179.5f);
    record.sunLevel = 0.25f;
    // The largest value 32 bits can hold without a sign; a detour through a signed int or a float
    // would change it.
    record.seed = 4294967295u;
    record.size = engine::Vector2(512, 1024);
    record.date = "2027-01-03T04:25:00Z";
    record.hotbar = {"Grass", "Dirt", "Oak Planks"};
    const PlayerRecord back = PlayerRecord::FromJson(record.ToJson());
    EXPECT_EQ(back.position, record.position);
    EXPECT_EQ(back.look, record.look);
    EXPECT_EQ(back.sunLevel, record.sunLevel);
    EXPECT_EQ(back.seed, record.seed);
    EXPECT_EQ(back.size, record.size);
    EXPECT_EQ(back.date, record.date);
    EXPECT_EQ(back.hotbar, record.hotbar);

    // A field that was never set must come back as not set, and not as a zero that would pass for
    // a known value.
    const PlayerRecord empty = PlayerRecord::FromJson(PlayerRecord{}.ToJson());
    EXPECT_FALSE(empty.position || empty.look || empty.sunLevel || empty.seed || empty.size);
    EXPECT_TRUE(empty.date.empty());
    EXPECT_TRUE(empty.hotbar.empty());
}

struct JsonCase {
    const char* json;
    const char* refusal;  // a word of the message; nullptr: read
};

TEST(PlayerRecordTest, ARecordIsReadWholeOrRefusedNamingWhatIsWrong) {
    const JsonCase cases[] = {
        {"", "JSON"},
        {"{\"position\": [1, 2, 3]", "JSON"},  // cut short
        {"[1, 2, 3]", "object"},
        {"\"Player\"", "object"},
        {"{}", nullptr},                     // an older game's record: nothing known
        {"{\"colour\": \"red\"}", nullptr},  // a later game's field
        {"{\"hotbar\": null, \"sun\": 0.5}", "hotbar"},
        {"{\"position\": [1, 2]}", "position"},
        {"{\"position\": [1, 2, 3, 4]}", "position"},
        {"{\"position\": \"here\"}", "position"},
        {"{\"position\": [1, \"2\", 3]}", "position"},
        {"{\"position\": [-0.5, 10, 10]}", "position"},  // off the map's sides
        {"{\"position\": [10, 10, 1024.5]}", "position"},
        {"{\"position\": [10, 1e300, 10]}", "position"},
        {"{\"position\": [0, 0, 1024]}", nullptr},   // on its edges
        {"{\"position\": [10, 400, 10]}", nullptr},  // flying above it
        {"{\"look\": {\"pitch\": 10}}", "look"},
        {"{\"look\": [10, 20]}", "look"},
        {"{\"look\": {\"pitch\": 91, \"yaw\": 0}}", "look.pitch"},
        {"{\"look\": {\"pitch\": 0, \"yaw\": true}}", "look.yaw"},
        {"{\"look\": {\"pitch\": -90, \"yaw\": -180}}", nullptr},
        {"{\"sun\": 1.5}", "sun"},
        {"{\"sun\": -0.1}", "sun"},
        {"{\"sun\": \"bright\"}", "sun"},
        {"{\"seed\": -1}", "seed"},
        {"{\"seed\": 4294967296}", "seed"},
        {"{\"seed\": 1.5}", "seed"},
        {"{\"seed\": 0}", nullptr},
        {"{\"size\": [0, 512]}", "size"},
        {"{\"size\": [512, 2048]}", "size"},
        {"{\"date\": 20270103}", "date"},
        {"{\"hotbar\": \"Grass\"}", "hotbar"},
        {"{\"hotbar\": [\"Grass\", 3]}", "hotbar"},
        {"{\"hotbar\": [\"No Such Kind\"]}", nullptr},  // the names are the game's to judge
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.refusal == nullptr) {
            EXPECT_NO_THROW(PlayerRecord::FromJson(c.json));
            continue;
        }
        // An exception of another type is not caught here and fails the test, so refusals have to
        // be runtime_error.
        try {
            PlayerRecord::FromJson(c.json);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
        }
    }
}

TEST(PlayerRecordTest, ADateIsShownInLocalTimeAndAnythingElseAsItIs) {
    const char* zone = std::getenv("TZ");
    // A copy is kept because setenv may change the text that getenv pointed to.
    const std::string before = zone != nullptr ? zone : "";
    setenv("TZ", "UTC-2", 1);  // two hours east of UTC
    tzset();
    // The browser's clock keeps the zone of the device, whatever TZ says.
    if (!engine::IN_BROWSER) {
        // 23:25 plus two hours is 01:25, so the day must move on to the 4th; the seconds are
        // dropped.
        EXPECT_EQ(PlayerRecord::LocalDate("2027-01-03T23:25:09Z"), "2027-01-04 01:25");
    }
    EXPECT_EQ(PlayerRecord::LocalDate(PlayerRecord::Now()).size(), 16u);
    // The last two are near misses: one has a space and no Z, the other an offset where the Z
    // belongs.
    for (const char* odd : {"", "yesterday", "2027-01-03 23:25", "2027-01-03T23:25:09+02"}) {
        EXPECT_EQ(PlayerRecord::LocalDate(odd), odd);
    }
    // A TZ that was not set differs from an empty one, so it is removed again.
    if (zone != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace voxisle

/*
 * Checks that text wrapped to a width fits it, first through the font's own wrapping, then through
 * a look that carries a wrap width. Nearly all widths are measured from the font instead of
 * written as pixels, and 10000 stands for a width that no case reaches.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/gui/font.h"
#include "engine/gui/gui.h"

namespace engine {
namespace {

float WidestLine(const Font& font, const std::string& text) {
    std::istringstream lines(text);
    float widest = 0;
    for (std::string line; std::getline(lines, line);) {
        widest = std::max(widest, font.Measure(line).x);
    }
    return widest;
}

TEST(GuiTextTest, WrappingBreaksBetweenWordsAndKeepsEveryCharacter) {
    const Font& font = Font::Sized(22);
    // A width of 1.1 times this word has room for one "disk" but not for two, so the unbroken run
    // of three must come out as three lines.
    const float word = font.Measure("disk").x;
    struct Case {
        std::string text;
        float width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"Not saved: the disk is full", 10000, "Not saved: the disk is full"},
        {"the disk is full", font.Measure("the disk").x, "the disk\nis full"},
        {"one\ntwo three", 10000, "one\ntwo three"},
        {"one\ntwo three", font.Measure("three").x, "one\ntwo\nthree"},
        {"diskdiskdisk", word * 1.1f, "disk\ndisk\ndisk"},  // a long word is broken
    };
    for (const Case& c : cases) {
        const std::string wrapped = font.Wrap(c.text, c.width);
        EXPECT_EQ(wrapped, c.wrapped) << c.text << " at " << c.width;
        EXPECT_LE(WidestLine(font, wrapped), c.width + 1) << c.text;
    }
}

TEST(GuiTextTest, ALookWithAWrapWidthMeasuresTheWrappedText) {
    GuiLook look = GuiTheme::Default(1).panel;
    const std::string text = "Not loaded: the archive ends before its last entry, it is damaged";
    const Vector2 line = Gui::Measure(look, text);
    // A third of the one-line width calls for at least three lines, hence the two extra line
    // heights below.
    look.wrapWidth = line.x / 3;
    const Vector2 wrapped = Gui::Measure(look, text);
    EXPECT_LE(wrapped.x, look.wrapWidth + 2 * look.padX);
    EXPECT_GE(wrapped.y, line.y + 2 * Font::Sized(static_cast<int>(look.fontSize)).LineHeight());
}

}  // namespace
}  // namespace engine

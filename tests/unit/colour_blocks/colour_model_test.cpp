// The colour model: registers written by ApplyColours and the colour menu,
// the drawing colour, and the whole-screen transforms run from the menu.
#include "colour_blocks/colour_model.h"

#include <gtest/gtest.h>

#include "colour_fixture.h"
#include "platform/cga_render.h"

namespace tess::test {
namespace {

// Bit 5 of the colour-select register chooses palette 1.
constexpr std::uint8_t kPaletteBit = 0x20;

class ColourModelTest : public ColourFixture {
 protected:
  const AdapterRegisters& Registers() const { return machine->display.registers(); }
  // The keys are queued first; ColourMenu reads them and returns the entry the command loop
  // resumes at.
  Entry Menu(std::initializer_list<std::string> keys) {
    Press(keys);
    return ColourMenu(*app);
  }
};

// The first ApplyColours sets mode control 10 with palette 1. Each c then moves one step: palette
// 0 with 10, palette 0 with 14, palette 1 with 10, and then palette 0 with 10 again.
TEST_F(ColourModelTest, PaletteKeyCyclesThroughThreeSettings) {
  ApplyColours(*app);
  EXPECT_EQ(Registers().modeControl, 10);
  EXPECT_TRUE(Registers().colourSelect & kPaletteBit);
  struct Step {
    bool palette1;
    int modeControl;
  };
  const Step steps[] = {{false, 10}, {false, 14}, {true, 10}, {false, 10}};
  for (const Step& s : steps) {
    EXPECT_EQ(Menu({"c"}), Entry::kClearPoint);
    EXPECT_EQ((Registers().colourSelect & kPaletteBit) != 0, s.palette1);
    EXPECT_EQ(Registers().modeControl, s.modeControl);
    ApplyColours(*app);  // the next loop pass keeps it so
    EXPECT_EQ(Registers().modeControl, s.modeControl);
  }
  // After four presses the setting, palette 0 with mode control 10, is held as paletteNumber 2.
  EXPECT_EQ(app->colour.paletteNumber, 2);
}

// With the panel shown, the same key returns kDiscardPoint instead of kClearPoint.
TEST_F(ColourModelTest, PaletteChangeRedrawsWhenThePanelIsShown) {
  app->screen.menuShown = 1;
  EXPECT_EQ(Menu({"c"}), Entry::kDiscardPoint);
}

// After 17 slashes the number is 1, so it passed 31 and wrapped, as the test name says. The
// register's low five bits hold it.
TEST_F(ColourModelTest, BackgroundWrapsAtThirtyTwoAndDigitsSetIt) {
  Press("b");
  for (int i = 0; i < 17; ++i) Press("/");
  EXPECT_EQ(Menu({"\r"}), Entry::kDiscardPoint);
  EXPECT_EQ(app->colour.backgroundNumber, 1);
  EXPECT_EQ(Registers().colourSelect & 0x1F, 1);
  // Typing the digit 7 followed by x leaves the value at 0, as the status line confirms.
  Menu({"b", "7", "x", "\r"});
  EXPECT_EQ(app->colour.backgroundNumber, 0);
  EXPECT_EQ(StatusText(1, 19), "Menu5.3 = [ 0]     ");
}

TEST_F(ColourModelTest, DotViewShowsTheFourColourPictureAsSingleDots) {
  machine->display.PlotPoint(0, 0, 3);
  machine->display.PlotPoint(2, 0, 1);
  Menu({"C"});
  // 26 has bit 0x10 set, which the dot view's render uses to show single dots.
  EXPECT_EQ(app->colour.displayOverride, 26);
  EXPECT_EQ(Registers().modeControl, 26);
  EXPECT_EQ(app->colour.backgroundNumber, 17);  // a black dot colour is made blue
  const RgbImage shown = RenderScreen(machine->display);
  // Each four-colour pixel becomes two dots, high bit first, so colour 3 at pixel 0 lights dots 0
  // and 1, and colour 0 at pixel 1 leaves dots 2 and 3 dark.
  EXPECT_EQ(shown.pixels[0], CgaColour(1));
  EXPECT_EQ(shown.pixels[1], CgaColour(1));
  EXPECT_EQ(shown.pixels[2], CgaColour(0));
  EXPECT_EQ(shown.pixels[5], CgaColour(1));  // pixel 2, colour 1: bits 01
  Menu({"c"});                               // ends the view
  EXPECT_EQ(app->colour.displayOverride, 0);
  EXPECT_EQ(Registers().modeControl & 0x10, 0);
}

// In mode 2 the low bits of colour select hold the dot colour, here 1 after the two c presses.
TEST_F(ColourModelTest, TwoColourModeKeysSetDotColourViewAndBurst) {
  StartIn(2);
  app->colour.foregroundNumber = 14;
  Press({"c", "c"});
  EXPECT_THROW(Menu({"n"}), Resume);  // both read the next menu key
  EXPECT_EQ(app->colour.foregroundNumber, 1);
  EXPECT_EQ(Registers().colourSelect, 1);
  machine->display.PlotPoint(0, 0, 1);  // dots 1,0: a four-colour pixel of value 2
  EXPECT_THROW(Menu({"C", "n"}), Resume);
  EXPECT_EQ(Registers().modeControl, 10);  // the four-colour view
  const RgbImage shown = RenderScreen(machine->display);
  // Dots 0 and 1 are read together as the value 2, and in palette 0 that value is red.
  EXPECT_EQ(shown.pixels[0], CgaColour(4));  // red of palette 0
  EXPECT_EQ(shown.pixels[1], CgaColour(4));
  EXPECT_EQ(shown.pixels[2], CgaColour(1));  // the dot colour is the background now
  // Alt-C changes mode control only through the next ApplyColours: first to 26, then to 30, which
  // adds bit 4.
  EXPECT_EQ(Menu({ExtendedKey(scan::kAltC)}), Entry::kClearPoint);
  ApplyColours(*app);
  EXPECT_EQ(Registers().modeControl, 26);
  Menu({ExtendedKey(scan::kAltC)});
  ApplyColours(*app);
  EXPECT_EQ(Registers().modeControl, 30);
}

// In mode 2, b, z, f, Alt-F and Alt-P neither touch the registers nor beep; the menu keeps reading
// until n ends it with Resume.
TEST_F(ColourModelTest, ModeOneKeysDoNothingInModeTwoAndTheMenuReadsOn) {
  StartIn(2);
  const AdapterRegisters before = Registers();
  EXPECT_THROW(Menu({"b", "z", "n"}), Resume);
  app->screen.screenNumber = 3;  // fills only on the screens of the drawing store
  EXPECT_THROW(Menu({"f", ExtendedKey(scan::kAltF), ExtendedKey(scan::kAltP), "n"}), Resume);
  EXPECT_EQ(Registers().colourSelect, before.colourSelect);
  EXPECT_EQ(audio.plays, 0);
}

// With no change flagged, controller register 2 holds 45; a flagged change is written once and the
// flag is cleared.
TEST_F(ColourModelTest, HorizontalPositionIsWrittenWhenChangedAndMonochromeIsLeftAlone) {
  ApplyColours(*app);
  EXPECT_EQ(Registers().controller[2], 45);
  app->screen.hPosition = 44;
  app->screen.hPositionChanged = true;
  ApplyColours(*app);
  EXPECT_EQ(Registers().controller[2], 44);
  EXPECT_FALSE(app->screen.hPositionChanged);
  // With monoDisplay at -1, neither the new position 40 nor override 26 reaches the registers.
  app->screen.monoDisplay = -1;
  app->screen.hPosition = 40;
  app->colour.displayOverride = 26;
  ApplyColours(*app);
  EXPECT_EQ(Registers().controller[2], 44);
  EXPECT_EQ(Registers().modeControl, 10);
}

// The 7 is refused with one beep and the 2 is taken. An empty answer then gives drawColour 3, and
// the prompt shows the range <0-3> and the default [3].
TEST_F(ColourModelTest, AskColourBeepsOutsideTheRangeAndTakesEmptyAsTheDrawingColour) {
  Answer("7");
  Answer("2");
  EXPECT_EQ(AskColour(*app, Message::kFillColour), 2);
  EXPECT_EQ(audio.plays, 1);
  app->colour.drawColour = 3;
  Answer("");
  EXPECT_EQ(AskColour(*app, Message::kFillColour), 3);
  EXPECT_EQ(StatusText(1, 20), "Enter M2 <0-3> [3] \xDB");
}

// Mode 1 cycles 0 to 3 and the run starts after 1, giving 2,3,0,1,2; mode 2 alternates between 0
// and 1.
TEST_F(ColourModelTest, NextDrawColourRunsThroughTheColoursOfTheMode) {
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    NextDrawColour(*app);
    seen += std::to_string(app->colour.drawColour);
  }
  EXPECT_EQ(seen, "23012");
  EXPECT_EQ(Pixel(298, 195), 2);  // the swatch
  StartIn(2);
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    NextDrawColour(*app);
    seen += std::to_string(app->colour.drawColour);
  }
  EXPECT_EQ(seen, "010");
}

TEST_F(ColourModelTest, KeepAndRotateFromTheMenuEndAtTheKeepQuestion) {
  machine->video.Poke(0, 0xE6);  // 3,2,1,2
  machine->video.Poke(8100, 0x1B);
  app->colour.drawColour = 2;
  // Keeping colour 2 on paper 0 works on every byte: 0xE6 = 3,2,1,2 becomes 0x22.
  EXPECT_EQ(Menu({"s"}), Entry::kAfterCommand);
  EXPECT_EQ(machine->video.Peek(0), 0x22);     // 0,2,0,2
  EXPECT_EQ(machine->video.Peek(8100), 0x08);  // 0,1,2,3 in an unused byte: 0,0,2,0
  machine->video.Poke(0, 0x1B);
  // S rotates the colours, so 0x1B = 0,1,2,3 becomes 0x2D.
  EXPECT_EQ(Menu({"S"}), Entry::kAfterCommand);
  EXPECT_EQ(machine->video.Peek(0), 0x2D);  // 0,2,3,1
}

}  // namespace
}  // namespace tess::test

// Lettering with user-made fonts, and typing a line of text at the cursor.
#pragma once

#include <string>

#include "shell/app.h"

namespace tess {

struct TextAtCell {
  std::string text;
  int row = 1;
  int column = 1;
};

// Lets the user type one line directly at the cursor (from a playing macro, its
// next entry) and records it as one entry.
TextAtCell AskTextAtCursor(App& app);
// Alt-T in menu 6: renders a typed line with a font; the result floats as the block.
Entry LetterText(App& app);
// Stores imageBuffer as the glyph of a character (or sets the spacing) in the
// font file named by fileName. Goes on at ObjectReset.
Entry SaveGlyph(App& app);

}  // namespace tess

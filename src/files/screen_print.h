// Screen printing: the dot-graphics dump of video memory to "LPT1:", the
// system's screen print for other printers, and the printer-ready question.
#pragma once

#include <string>

#include "platform/video_memory.h"
#include "shell/app.h"

namespace tess {

// ESC "%C060" ESC "%9", the line spacing byte, 0x03.
std::string GraphicsPreamble(int printLineSpacing);
// The data bytes of one strip of a video memory column (0-79): for each pixel row
// pair, the even row's nibble then the odd row's, each 0x80 + nibble sent dotRepeat
// times. high picks the upper nibble (the left pixels of the byte).
std::string GraphicsStripData(const VideoMemory& video, int column, bool high, int dotRepeat);
// Ends every strip.
inline constexpr char kStripEnd[] = "\x03\x0a";
// 0x03 0x02, form feed, CR LF.
std::string GraphicsTrailer();
// The whole print stream: preamble, 160 strips from the right edge (low then high
// strip of each column), trailer.
std::string GraphicsDumpStream(const VideoMemory& video, int dotRepeat, int printLineSpacing);

// Message 11 and one key: Esc (false) abandons the printout; any other key puts the
// title line back on the screen so that it is printed too.
bool PrinterReady(App& app);
// Sends the print stream to "LPT1:", with the interrupt check after every column.
void GraphicsDump(App& app);
// File menu "p": the whole screen, title line included; printer 1 takes the dot
// graphics, any other printer number gets the screen print as a PNG file.
Entry PrintCommand(App& app);

}  // namespace tess

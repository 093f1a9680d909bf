// The picture commands of the file menu: save, load (with a reveal), the
// picture browser and the title line stamped into a picture.
#pragma once

#include "shell/app.h"

namespace tess {

// Brings back the last title, offers to keep it or asks for a new one, and
// captures the bottom row into statusImage.
void TitleDialog(App& app);
Entry SavePictureCommand(App& app);
// reveal: Alt-O, the picture appears with one of the reveal effects.
Entry LoadPictureCommand(App& app, bool reveal);
Entry BrowsePicturesCommand(App& app);

}  // namespace tess

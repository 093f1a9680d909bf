/*
 * Implements XClient on Xlib through a private Impl that holds the single Display connection,
 * opened by the constructor and closed by the destructor only when it opened. TitleOf, PointerTo
 * and PressPrintScreen each search afresh, depth-first from the root window, for the first window
 * whose WM_NAME starts with the prefix. They then read that window's title, warp the pointer into
 * it, or send it Print key events. PointerVisible reads the current cursor image through the
 * XFixes extension.
 */
#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

namespace e2e {

struct XClient::Impl {
  Display* display = nullptr;

  // WM_NAME in whatever 8-bit encoding the window set it (a plain name reads the same).
  std::string NameOf(::Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string name;
    // Asks for up to 1024 32-bit units of the property without deleting it and accepts any type,
    // but only 8-bit data is kept, so a name stored in another format reads as empty.
    if (XGetWindowProperty(display, w, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &left, &data) == Success &&
        data) {
      if (format == 8) name.assign(reinterpret_cast<char*>(data), count);
      // The returned buffer is freed whenever one came back, whatever its format.
      XFree(data);
    }
    return name;
  }

  // Depth-first through the window tree for a window named with `prefix`.
  ::Window Find(::Window at, const std::string& prefix, std::string& title) {
    const std::string text = NameOf(at);
    // rfind at position 0 tests for a prefix, and an unnamed window never matches, even for an
    // empty prefix; a window is tested before its children, so a matching parent wins.
    if (!text.empty() && text.rfind(prefix, 0) == 0) {
      title = text;
      return at;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (XQueryTree(display, at, &root, &parent, &children, &count)) {
      // Stops at the first child subtree that yields a window; 0 means none matched anywhere
      // below.
      for (unsigned i = 0; i < count && !found; ++i) found = Find(children[i], prefix, title);
      if (children) XFree(children);
    }
    return found;
  }

  ::Window Find(const std::string& prefix) {
    std::string title;
    return Find(DefaultRootWindow(display), prefix, title);
  }

  void SendKey(::Window w, int type, unsigned keycode) {
    // Zero-initialised, so position fields and the modifier state are zero: a bare key with no
    // modifier held.
    XKeyEvent e{};
    e.type = type;
    e.display = display;
    e.window = w;
    e.root = DefaultRootWindow(display);
    e.same_screen = True;
    e.keycode = keycode;
    e.time = CurrentTime;
    XSendEvent(display, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&e));
  }
};

XClient::XClient(const std::string& display) : impl_(std::make_unique<Impl>()) {
  // XOpenDisplay gives null on failure, which connected() then reports.
  impl_->display = XOpenDisplay(display.c_str());
}

XClient::~XClient() {
  if (impl_->display) XCloseDisplay(impl_->display);
}

bool XClient::connected() const {
  return impl_->display != nullptr;
}

std::string XClient::TitleOf(const std::string& prefix) {
  std::string title;
  impl_->Find(DefaultRootWindow(impl_->display), prefix, title);
  return title;
}

bool XClient::PointerTo(const std::string& prefix, int x, int y) {
  const ::Window w = impl_->Find(prefix);
  if (!w) return false;
  // With no source window the warp is unconditional, to (x, y) from the window's origin; XSync
  // makes sure the server has done it before returning.
  XWarpPointer(impl_->display, 0, w, 0, 0, 0, 0, x, y);
  XSync(impl_->display, False);
  return true;
}

bool XClient::PointerVisible() {
  XFixesCursorImage* image = XFixesGetCursorImage(impl_->display);
  if (!image) return false;
  bool visible = false;
  // The first pixel with a nonzero alpha byte ends the scan, so a fully transparent cursor image
  // reads as hidden, as does a failed read.
  for (int i = 0; i < image->width * image->height && !visible; ++i) {
    visible = (image->pixels[i] >> 24) != 0;
  }
  XFree(image);
  return visible;
}

bool XClient::PressPrintScreen(const std::string& prefix) {
  const ::Window w = impl_->Find(prefix);
  if (!w) return false;
  const unsigned keycode = XKeysymToKeycode(impl_->display, XK_Print);
  impl_->SendKey(w, KeyPress, keycode);
  // The release follows the press so the window sees one complete keystroke.
  impl_->SendKey(w, KeyRelease, keycode);
  XSync(impl_->display, False);
  return true;
}

}  // namespace e2e

#pragma once

namespace platform {

// Xlib writes a window's old-style name (WM_NAME, which some window managers and tools read
// instead of _NET_WM_NAME) by converting Qt's UTF-8 text from the character set of LC_CTYPE: in
// the POSIX locale, the locale of a bare container, it would store the UTF-8 bytes as Latin-1
// letters. Called once the application object has applied the environment's locale and before a
// window exists, this keeps a UTF-8 LC_CTYPE and otherwise takes C.UTF-8's, as Qt 6.5 does.
void useUtf8CharacterType();

}  // namespace platform

#pragma once

namespace platform::sdl {

/// Sends what SDL and the sound library beneath it (ALSA) would print on standard error into the
/// debug log instead: SDL's errors as warnings of the log, ALSA's chatter as debug lines. Safe to call
/// more than once; the first call does the work.
void routeLibraryLogs();

} // namespace platform::sdl

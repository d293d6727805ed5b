#pragma once

#include <cstddef>
#include <string>

namespace server {

/// Fills `size` bytes from the operating system's random source; throws when it gives none.
void osRandomBytes(void* out, std::size_t size);
/// A room code: 6 characters of an alphabet without look-alikes (no 0/O, 1/I/L).
std::string newRoomCode();
/// Whether the text has the shape of a room code.
bool isRoomCode(const std::string& text);
/// A device's secret token: 32 lowercase hex digits.
std::string newToken();

} // namespace server

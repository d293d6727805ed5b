#pragma once

#include <array>
#include <string>
#include <string_view>

/// Dice anyone can check. The server draws a secret seed before the match and publishes its SHA-256
/// (the commitment). Roll n of the match (counted from 1) is read from SHA-256 of the text "SEED:n":
/// its bytes in order, each byte below the largest multiple of the face count giving one face (byte
/// modulo faces), so every face is equally likely. When the match ends the seed is published, and every
/// roll can be recomputed from it.
namespace fair_dice {

/// 32 bytes from the operating system's random source, as 64 lowercase hex digits.
std::string newSeed();
/// SHA-256 of the text, as 64 lowercase hex digits.
std::string sha256Hex(std::string_view text);
/// The seed's commitment: SHA-256 of the seed's text.
std::string commitment(std::string_view seed);
/// The two face indexes (0 to faces - 1) of roll `n`.
std::array<int, 2> roll(std::string_view seed, long long n, int faces);

/// What checking a match's events came to: the rolls checked, and what failed (empty when all held).
struct Verdict {
    long long rolls = 0;
    std::string failure;
};
/// Checks every match in a file of events, one JSON object a line: the seed matches its commitment and
/// every roll is the one the seed gives.
Verdict verifyEvents(std::istream& events);

} // namespace fair_dice

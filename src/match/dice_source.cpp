/*
 * Asks the installed source for a roll, or makes two random draws when there is none.
 */
#include "match/dice_source.hpp"

#include <utility>

#include "platform/services/random.hpp"

namespace dice_source {
namespace {

Source& installed() {
    // Starts empty, which tests false in `nextRoll`.
    static Source source;
    return source;
}

} // namespace

void install(Source source) { installed() = std::move(source); }

std::array<int, 2> nextRoll(int faces) {
    if (const Source& source = installed()) return source(faces);
    const int first = platform::random().range(0, faces, "dice");
    return {first, platform::random().range(0, faces, "dice")};
}

} // namespace dice_source

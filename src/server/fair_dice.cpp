/*
 * Derives dice rolls from a secret seed and replays recorded matches to confirm them. A roll
 * depends only on the seed's text and the roll's number, so the same function serves for making a
 * roll and for checking it later. The checker reads events in order, gathers one match's
 * commitment, seed and rolls, and judges them together when the next match begins or the input
 * ends. It stops at the first failure.
 */
#include "server/fair_dice.hpp"

#include <openssl/sha.h>

#include <istream>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/os_random.hpp"

namespace fair_dice {
namespace {

constexpr int kSides = 6;

// Two digits a byte, high half first: 0xA5 becomes "a5".
std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 15]);
    }
    return text;
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> out{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data());
    return out;
}

} // namespace

// The seed is the hex text itself: commitment and roll hash its 64 characters, not the 32 bytes
// behind them.
std::string newSeed() {
    std::array<unsigned char, 32> bytes{};
    server::osRandomBytes(bytes.data(), bytes.size());
    return hex(bytes.data(), bytes.size());
}

std::string sha256Hex(std::string_view text) {
    const auto d = digest(text);
    return hex(d.data(), d.size());
}

std::string commitment(std::string_view seed) { return sha256Hex(seed); }

std::array<int, 2> roll(std::string_view seed, long long n, int faces) {
    // For six faces 256 % 6 is 4, so the limit is 252 and bytes 252 to 255 are passed over;
    // keeping them would favour faces 0 to 3. A byte of 200 gives face 2. `faces` must be from 1
    // to 256: zero would divide by zero, and above 256 the limit is 0 and no byte would ever
    // qualify.
    const int limit = 256 - 256 % faces;
    std::array<int, 2> result{};
    std::size_t found = 0;
    // A digest with fewer than two usable bytes is hashed again; that is rarer than one in 2^200.
    auto d = digest(std::string(seed) + ':' + std::to_string(n));
    while (true) {
        for (unsigned char byte : d) {
            if (byte >= limit) continue;
            result[found++] = byte % faces;
            if (found == result.size()) return result;
        }
        // Hashes the 32 raw bytes of the last digest, not their hex text; anyone recomputing rolls
        // has to do the same.
        d = digest(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
    }
}

Verdict verifyEvents(std::istream& events) {
    Verdict verdict;
    std::string line, promised, seed;
    std::vector<std::array<int, 2>> rolls;
    long long lineNumber = 0, matches = 0;
    // Judges the match gathered so far and, if it holds, clears the gathered data for the next
    // one. On failure it sets the verdict's text and returns false.
    const auto checkMatch = [&]() -> bool {
        // Nothing gathered, as at the first "match" event, is neither a failure nor a counted
        // match.
        if (promised.empty() && rolls.empty()) return true;
        ++matches;
        const std::string where = "match " + std::to_string(matches) + ": ";
        if (promised.empty()) return verdict.failure = where + "no dice commitment", false;
        if (seed.empty()) return verdict.failure = where + "the seed was not revealed", false;
        if (commitment(seed) != promised)
            return verdict.failure = where + "the seed does not match its commitment", false;
        for (std::size_t i = 0; i < rolls.size(); ++i) {
            // Rolls count from 1 in the hash but from 0 in the vector, and faces run from 0 to 5
            // where the events hold 1 to 6.
            const auto faces = roll(seed, static_cast<long long>(i) + 1, kSides);
            if (faces[0] + 1 != rolls[i][0] || faces[1] + 1 != rolls[i][1])
                return verdict.failure = where + "roll " + std::to_string(i + 1) + " shows " +
                                         std::to_string(rolls[i][0]) + " and " + std::to_string(rolls[i][1]) +
                                         ", the seed gives " + std::to_string(faces[0] + 1) + " and " +
                                         std::to_string(faces[1] + 1),
                       false;
        }
        // Added only once the whole match has passed, so after a failure the total covers just the
        // matches before it.
        verdict.rolls += static_cast<long long>(rolls.size());
        promised.clear();
        seed.clear();
        rolls.clear();
        return true;
    };
    while (std::getline(events, line)) {
        ++lineNumber;
        // With exceptions off, a malformed or empty line gives a discarded value, which is not an
        // object and so fails the next test.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("e") || !event["e"].is_string()) {
            verdict.failure = "line " + std::to_string(lineNumber) + " is not an event";
            return verdict;
        }
        const std::string& kind = event["e"].get_ref<const std::string&>();
        const auto text = [&](const char* key) {
            return event.contains(key) && event[key].is_string() ? event[key].get<std::string>() : std::string();
        };
        // Must run before anything of the new match is stored, or two matches would be mixed.
        if (kind == "match" && !checkMatch()) return verdict;
        if (kind == "dice-commitment") promised = text("sha256");
        if (kind == "dice-seed") seed = text("seed");
        if (kind == "roll") {
            if (!event.contains("d1") || !event.contains("d2") || !event["d1"].is_number_integer() ||
                !event["d2"].is_number_integer()) {
                verdict.failure = "line " + std::to_string(lineNumber) + ": a roll without its two dice";
                return verdict;
            }
            rolls.push_back({event["d1"].get<int>(), event["d2"].get<int>()});
        }
    }
    // The last match has no "match" event after it to trigger its check.
    checkMatch();
    // Input without any commitment or roll must not pass as verified.
    if (verdict.failure.empty() && matches == 0) verdict.failure = "no match with fair dice in the events";
    return verdict;
}

} // namespace fair_dice

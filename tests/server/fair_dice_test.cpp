/*
 * Builds a small event log in which a hash commits to a seed, the rolls follow from that seed and
 * the seed itself comes last, then hands it to verifyEvents. The untouched log must pass with its
 * full count of rolls, and altered ones must fail for the expected reason. Two further tests hold
 * the hash to known values and the faces to an even spread.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "server/fair_dice.hpp"

namespace {

// Rolls are numbered from 1 but faces from 0, so faces 0 and 5 are logged as 1 and 6. The
// commitment is passed apart from the seed so that a caller can pair a seed with another seed's
// commitment.
std::string matchOf(const std::string& seed, const std::string& commitment, int rolls) {
    std::stringstream out;
    out << R"({"e":"match","match":0})" << '\n';
    out << nlohmann::json{{"e", "dice-commitment"}, {"sha256", commitment}}.dump() << '\n';
    for (int n = 1; n <= rolls; ++n) {
        const auto faces = fair_dice::roll(seed, n, 6);
        out << nlohmann::json{{"e", "roll"}, {"colour", "Red"}, {"d1", faces[0] + 1}, {"d2", faces[1] + 1}}.dump()
            << '\n';
    }
    out << nlohmann::json{{"e", "dice-seed"}, {"seed", seed}}.dump() << '\n';
    return out.str();
}

TEST(FairDice, SHA256OfKnownTexts) {
    EXPECT_EQ(fair_dice::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(fair_dice::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(FairDice, AHonestMatchVerifiesAndEveryTamperingFails) {
    const std::string seed = fair_dice::newSeed();
    const std::string honest = matchOf(seed, fair_dice::commitment(seed), 40);
    std::stringstream in(honest);
    const fair_dice::Verdict verdict = fair_dice::verifyEvents(in);
    EXPECT_EQ(verdict.failure, "");
    EXPECT_EQ(verdict.rolls, 40);

    // One roll changed: the 7th roll's first die shows another face.
    std::stringstream lines(honest);
    std::string changed, line;
    for (int i = 0; std::getline(lines, line); ++i) {
        // Index 0 is the match and index 1 the commitment, so roll n stands at index n + 1.
        if (i == 8) {
            nlohmann::json roll = nlohmann::json::parse(line);
            // 3 becomes 4 and 6 becomes 1: still a valid face, but never the old one.
            roll["d1"] = roll["d1"].get<int>() % 6 + 1;
            line = roll.dump();
        }
        changed += line + '\n';
    }
    const std::string otherSeed = fair_dice::newSeed();
    // The cut at 200 characters drops the seed line at the end of the last log.
    const struct {
        std::string events;
        std::string failure;
    } cases[] = {
        {changed, "roll 7 shows"},
        {matchOf(seed, fair_dice::commitment(otherSeed), 5), "does not match its commitment"},
        {matchOf(seed, fair_dice::commitment(seed), 5).substr(0, 200), "not"},
    };
    for (const auto& c : cases) {
        std::stringstream tampered(c.events);
        // An empty failure holds none of these texts, so a tampered log that passes is caught here
        // too.
        EXPECT_NE(fair_dice::verifyEvents(tampered).failure.find(c.failure), std::string::npos) << c.failure;
    }
}

TEST(FairDice, FacesAreEvenlySpread) {
    std::array<int, 6> counts{};
    const std::string seed = fair_dice::newSeed();
    for (int n = 1; n <= 6000; ++n)
        for (int face : fair_dice::roll(seed, n, 6)) ++counts[static_cast<std::size_t>(face)];
    // 6000 rolls of two faces make 12000, so 2000 per face is expected. The seed differs on each
    // run, hence the margin of 200 either way.
    for (int count : counts) {
        EXPECT_GT(count, 1800);
        EXPECT_LT(count, 2200);
    }
}

} // namespace

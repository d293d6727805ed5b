#include <gtest/gtest.h>

#include <sstream>

#include "server/fair_dice.hpp"
#include "server/referee.hpp"

namespace {

using server::Act;
using server::Advance;
using server::Referee;

// Whole matches, each act the first one offered; the dice seeds are fixed so that every run plays the same
// matches, among them pawns reaching home (where a rate-us prompt once stopped the server's match).
TEST(Referee, PlaysMatchesFromRestToRestToTheirEnd) {
    Referee referee;
    for (const char* diceSeed : {"seed-a", "seed-b", "seed-c", "seed-d", "seed-e", "seed-f"}) {
        server::MatchSetup setup;
        setup.seats = {PlayerState::User, PlayerState::Cpu, PlayerState::User, PlayerState::None};
        setup.diceSeed = diceSeed;
        Advance advance = referee.start(setup);
        std::vector<std::string> log = advance.events;
        for (int acts = 0; !advance.over && acts < 5000; ++acts) {
            const server::Offer& o = advance.offer;
            Act act;
            if (o.roll) act = {Act::Kind::Roll, 0};
            else if (o.chooser >= 0) act = {Act::Kind::Die, o.dice.at(0)};
            else act = {Act::Kind::Pawn, o.pawns.at(0)};
            auto next = referee.act(setup, advance.position, act);
            ASSERT_TRUE(std::holds_alternative<Advance>(next)) << diceSeed << ": " << std::get<std::string>(next);
            advance = std::get<Advance>(std::move(next));
            log.insert(log.end(), advance.events.begin(), advance.events.end());
        }
        EXPECT_TRUE(advance.over) << diceSeed;
        // The log ends with the seed, and every roll in it follows from that seed.
        std::stringstream events;
        for (const std::string& line : log) events << line << '\n';
        const fair_dice::Verdict verdict = fair_dice::verifyEvents(events);
        EXPECT_EQ(verdict.failure, "") << diceSeed;
        EXPECT_GT(verdict.rolls, 10) << diceSeed;
    }
}

// Acts the match does not offer are refused with the reason, and the match is as it was.
TEST(Referee, RefusesWhatTheMatchDoesNotOffer) {
    Referee referee;
    server::MatchSetup setup;
    setup.seats = {PlayerState::User, PlayerState::User, PlayerState::None, PlayerState::None};
    setup.diceSeed = fair_dice::newSeed();
    const Advance first = referee.start(setup);
    ASSERT_TRUE(first.offer.roll);
    const struct {
        Act act;
        const char* reason;
    } cases[] = {
        {{Act::Kind::Pawn, 0}, "the dice must be rolled first"},
        {{Act::Kind::Die, 1}, "no die chooser is open"},
        {{Act::Kind::Pawn, 9}, "the dice must be rolled first"},
    };
    for (const auto& c : cases) {
        const auto refused = referee.act(setup, first.position, c.act);
        ASSERT_TRUE(std::holds_alternative<std::string>(refused));
        EXPECT_EQ(std::get<std::string>(refused), c.reason);
    }
    // The same roll from the same position gives the same result: nothing of the refusals stayed.
    const auto a = referee.act(setup, first.position, {Act::Kind::Roll, 0});
    const auto b = referee.act(setup, first.position, {Act::Kind::Roll, 0});
    ASSERT_TRUE(std::holds_alternative<Advance>(a));
    EXPECT_EQ(std::get<Advance>(a).events, std::get<Advance>(b).events);
}

} // namespace

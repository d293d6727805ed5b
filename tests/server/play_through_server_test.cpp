/*
 * Plays whole matches over an embedded server, with each client on a thread of its own, and
 * compares what the clients wrote down with what the server kept. The host makes the room and
 * passes its code back through a promise; the friends join with that code, and the test then waits
 * for all the clients to finish. After the server has stopped, the room's event log is the
 * reference: each client's file must equal it, its moves must have been offered, and its dice must
 * verify.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <set>

#include "server/fair_dice.hpp"
#include "server_fixture.hpp"
#include "support/file_text.hpp"

namespace {

using server::ClientOptions;
using server::ClientResult;

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Every pawn a person or the computer moved was one the game's dispatch had just marked for that die.
void expectEveryMoveOffered(const std::vector<std::string>& events) {
    // Holds the latest dispatch's marks, indexed by pawn and then by die - 1, so a die of 4 is
    // looked up at index 3. It is null until the first dispatch, and a choice that comes before
    // one fails the test.
    nlohmann::json marks;
    for (const std::string& line : events) {
        const nlohmann::json e = nlohmann::json::parse(line);
        if (e["e"] == "dispatch") marks = e["marks"];
        if (e["e"] == "choose") {
            // A fatal assertion leaves just this helper, not the test that called it.
            ASSERT_FALSE(marks.is_null()) << line;
            const int die = e["die"];
            EXPECT_TRUE(marks[e["pawn"].get<std::size_t>()][static_cast<std::size_t>(die - 1)].get<bool>()) << line;
        }
    }
}

/// A host and three friends, each on a device of its own, play whole matches.
TEST(PlayThroughServer, FourDevicesSeeTheServersEventsByteForByte) {
    struct Case {
        std::vector<std::string> hostSeats;
        std::vector<std::vector<std::string>> friends; // the colours each friend takes
        int pawns;
        const char* yellowLevel; // as the match event names the computer level, or nullptr for no computer
    };
    const Case cases[] = {
        {{"person", "open", "open", "open"}, {{"Blue"}, {"Yellow"}, {"Green"}}, 2, nullptr},
        {{"open", "person", "computer-hard", "open"}, {{"Red"}, {"Green"}}, 1, "Hard"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        RunningServer running(folder.path);
        std::promise<std::string> code;
        ClientOptions host;
        host.port = running.port();
        host.create = true;
        host.seats = c.hostSeats;
        host.pawns = c.pawns;
        host.seed = 5;
        host.eventsPath = folder.path / "host.events";
        // Runs on the host's thread. It must be called once per match, as a promise takes a single
        // value and a second set_value throws.
        host.roomMade = [&](const std::string& made) { code.set_value(made); };
        // The async policy matters: a deferred run would not begin before hostRun.get(), and the
        // wait for the room code below would never end. The lambda refers to host and code, which
        // are declared earlier and so outlive this future; its destructor waits for the run if an
        // assertion leaves the test early.
        auto hostRun = std::async(std::launch::async, [&] { return server::runClient(host); });
        const std::string room = code.get_future().get();
        std::vector<std::future<ClientResult>> friends;
        std::vector<ClientOptions> friendOptions;
        for (std::size_t i = 0; i < c.friends.size(); ++i) {
            ClientOptions f;
            f.port = running.port();
            f.room = room;
            f.seats = c.friends[i];
            // Gives the friends seeds 10, 11 and so on, apart from the host's 5.
            f.seed = 10 + i;
            f.eventsPath = folder.path / ("friend" + std::to_string(i) + ".events");
            friendOptions.push_back(f);
        }
        // Each run captures its own copy of the options, so it does not depend on the loop
        // variable.
        for (const ClientOptions& f : friendOptions)
            friends.push_back(std::async(std::launch::async, [f] { return server::runClient(f); }));
        const ClientResult hosted = hostRun.get();
        ASSERT_TRUE(hosted.finished) << hosted.failure;
        for (auto& f : friends) {
            const ClientResult r = f.get();
            EXPECT_TRUE(r.finished) << r.failure;
            EXPECT_GT(r.acts, 0);
        }
        // Joins the server's thread, so the room can be read below without a race.
        running.stop();
        const server::Room* kept = running.service().room(room);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->stage, server::Room::Stage::Over);
        EXPECT_EQ(linesOf(*host.eventsPath), kept->events);
        for (const ClientOptions& f : friendOptions) EXPECT_EQ(linesOf(*f.eventsPath), kept->events);
        expectEveryMoveOffered(kept->events);
        if (c.yellowLevel) {
            ASSERT_FALSE(kept->events.empty());
            // The match event is the first in the log and names the level as "Hard", while the
            // seat was asked for as "computer-hard".
            EXPECT_EQ(nlohmann::json::parse(kept->events.front())["levels"]["Yellow"], c.yellowLevel);
        }
        std::ifstream events(*host.eventsPath);
        const fair_dice::Verdict verdict = fair_dice::verifyEvents(events);
        EXPECT_EQ(verdict.failure, "");
        EXPECT_GT(verdict.rolls, 0);
    }
}

} // namespace

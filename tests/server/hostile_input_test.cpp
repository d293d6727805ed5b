#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <nlohmann/json.hpp>

#include "server_fixture.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

/// A raw WebSocket to the server, for messages no well-behaved client sends.
struct RawDevice {
    explicit RawDevice(unsigned short port) {
        ws.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
        ws.handshake("127.0.0.1", "/");
    }
    void send(const std::string& text) {
        ws.text(true);
        ws.write(asio::buffer(text));
    }
    /// The next message, or nothing when the server closed the connection.
    std::optional<nlohmann::json> next() {
        beast::flat_buffer buffer;
        beast::error_code error;
        ws.read(buffer, error);
        if (error) return std::nullopt;
        return nlohmann::json::parse(beast::buffers_to_string(buffer.data()));
    }
    /// Reads until a message of the type, or nothing when the connection closes first.
    std::optional<nlohmann::json> until(const std::string& type) {
        while (auto m = next())
            if ((*m)["t"] == type) return m;
        return std::nullopt;
    }
    asio::io_context io;
    beast::websocket::stream<tcp::socket> ws{io};
};

TEST(HostileInput, EachBadMessageGetsItsReasonAndChangesNothing) {
    TempFolder folder;
    RunningServer running(folder.path);
    RawDevice host(running.port());
    host.send(R"({"t":"create","seats":["person","open","computer","empty"]})");
    const auto joined = host.until("joined");
    ASSERT_TRUE(joined);
    const std::string code = (*joined)["room"];
    const std::string hostToken = (*joined)["token"];

    const struct {
        std::string message;
        std::string reason;
    } cases[] = {
        {"{not json", "the message is not JSON"},
        {"[1,2]", "a message needs a type (\"t\")"},
        {R"({"t":7})", "a message needs a type (\"t\")"},
        {R"({"t":"teleport"})", "unknown message type"},
        {R"({"t":"pawn","pawn":"two"})", "\"pawn\" must be a number"},
        {R"({"t":"take","seat":"Purple"})", "no seat has that colour"},
        {R"({"t":"take","seat":"Yellow"})", "that seat is not open for a friend"},
        {R"({"t":"roll"})", "no match is being played"},
        {R"({"t":"start"})", "the Blue seat is still open"},
        {R"({"t":"rename","name":"a\u0007b"})", "a name is 1 to 40 printable characters"},
        {R"({"t":"timer","seconds":45})", "\"seconds\" is 0 (off), 15, 30 or 60"},
        {R"({"t":"create","seats":["person"]})", "this connection is already in a room"},
    };
    for (const auto& c : cases) {
        host.send(c.message);
        const auto error = host.until("error");
        ASSERT_TRUE(error) << c.message;
        EXPECT_EQ((*error)["reason"], c.reason) << c.message;
    }

    // A device without a room, and one with another device's token.
    RawDevice stranger(running.port());
    stranger.send(R"({"t":"create","seats":["person","bogus","open","open"]})");
    EXPECT_EQ((*stranger.until("error"))["reason"],
              "a seat is one of person, open, computer (or computer-easy, computer-hard) and empty");
    stranger.send(nlohmann::json{{"t", "resume"}, {"room", code}, {"token", std::string(32, '0')}}.dump());
    EXPECT_EQ((*stranger.until("error"))["reason"], "no device of that room has that token");

    // Guessed codes and tokens: after ten failures (the wrong token was one) the address is refused even
    // for a real code.
    for (int i = 0; i < 9; ++i) {
        stranger.send(R"({"t":"join","room":"ZZZZZZ"})");
        EXPECT_EQ((*stranger.until("error"))["reason"], "no room has that code");
    }
    stranger.send(nlohmann::json{{"t", "join"}, {"room", code}}.dump());
    EXPECT_EQ((*stranger.until("error"))["reason"], "too many joins that failed; wait a minute");

    // A frame over 4 KiB closes the connection; so do more than 20 messages a second.
    RawDevice big(running.port());
    big.send(std::string(5000, ' '));
    EXPECT_FALSE(big.next());
    RawDevice fast(running.port());
    for (int i = 0; i < 25; ++i) fast.send(R"({"t":"teleport"})");
    const auto bye = fast.until("bye");
    ASSERT_TRUE(bye);
    EXPECT_EQ((*bye)["reason"], "more than 20 messages a second");

    // The room is as it was made: lobby, Blue still open, the host's device alone.
    running.stop();
    const server::Room* room = running.service().room(code);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->stage, server::Room::Stage::Lobby);
    EXPECT_EQ(room->holders[1], -1);
    ASSERT_EQ(room->devices.size(), 1u);
    EXPECT_EQ(room->devices[0].token, hostToken);
    EXPECT_EQ(running.service().roomCount(), 1u);
}

} // namespace

/*
 * Carries WebSocket messages between devices and the room service through one io_context run by
 * one thread, so rooms and sessions need no locks. Each accepted socket becomes a session that
 * reads one message at a time, hands it to the service and passes the answers to `deliver`, which
 * finds the receiving sessions by connection id. A repeating timer feeds the service's ticks into
 * the same path. Once the loop is stopped, the same context is restarted briefly to send the
 * goodbyes.
 */
#include "server/server.hpp"

#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

} // namespace

// Everything that needs Boost lives here, out of the header. Sessions refer back to it and must
// not outlive it.
struct Server::Impl {
    /// One device's WebSocket.
    struct Session : std::enable_shared_from_this<Session> {
        Session(Impl& owner, tcp::socket socket, ConnectionId id) : owner(owner), ws(std::move(socket)), id(id) {
            beast::error_code ignored;
            const auto remote = ws.next_layer().remote_endpoint(ignored);
            address = remote.address().to_string();
        }

        // Must run after a `shared_ptr` owns the session, since `shared_from_this` throws before
        // that. Every pending operation holds such a pointer, which keeps the session alive after
        // it leaves the map.
        void begin() {
            // A longer message makes the read fail, which ends the session before the service sees
            // any of it.
            ws.read_message_max(owner.options.maxMessageBytes);
            ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
            ws.async_accept([self = shared_from_this()](beast::error_code error) {
                if (error) return;
                self->open = true;
                self->read();
            });
        }

        void read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (error) return self->ended();
                std::string text = beast::buffers_to_string(self->buffer.data());
                // The buffer is emptied before the next read, which would otherwise append to the
                // old text.
                self->buffer.consume(self->buffer.size());
                if (!self->ws.got_text()) return self->closeWith("messages are JSON text");
                if (self->tooFast()) return self->closeWith("more than 20 messages a second");
                self->owner.deliver(self->owner.service.receive(self->id, text, self->address, self->owner.now()));
                // The next read starts only after this message has been handled, which keeps one
                // device's messages in order. A closing session takes no more input.
                if (!self->closing) self->read();
            });
        }

        // Counts messages over a sliding second. With a limit of 20, the 21st arrival less than a
        // second after the first returns true; once the first is a full second old it drops out
        // and no longer counts.
        bool tooFast() {
            const double now = owner.wallClock();
            while (!recent.empty() && now - recent.front() >= 1.0) recent.pop_front();
            recent.push_back(now);
            return static_cast<int>(recent.size()) > owner.options.messagesPerSecond;
        }

        void send(std::string text, bool closeAfter) {
            if (closing) return;
            // The stream allows one write at a time, so texts wait here. A size of 1 after adding
            // means nothing was in flight and a write must be started; otherwise the running write
            // picks this text up when it finishes.
            queue.push_back(std::move(text));
            // Set after queueing, so this text still goes out while later ones are dropped.
            if (closeAfter) closing = true, closeReason = "closed by the server";
            if (queue.size() == 1) write();
        }

        void closeWith(std::string reason) {
            if (closing) return;
            send(R"({"t":"bye","reason":)" + nlohmann::json(reason).dump() + "}", false);
            closing = true;
            closeReason = std::move(reason);
            if (queue.size() == 1) return; // the write in flight closes afterwards
        }

        void write() {
            ws.text(true);
            // The write reads straight from the front element, which therefore stays queued until
            // the handler runs. Adding to the back of a deque doesn't move it.
            ws.async_write(asio::buffer(queue.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               self->queue.pop_front();
                               if (error) return self->ended();
                               // Closing waits for an empty queue, so the goodbye reaches the wire
                               // before the close frame.
                               if (!self->queue.empty()) return self->write();
                               if (self->closing) self->close();
                           });
        }

        void close() {
            ws.async_close(websocket::close_reason(websocket::close_code::policy_error, closeReason),
                           [self = shared_from_this()](beast::error_code) { self->ended(); });
        }

        void ended() {
            // A failed read and a failed write can both arrive here, yet the service must hear of
            // the disconnection once.
            if (gone) return;
            gone = true;
            // Removed first, so answers to the disconnection can't be sent to this session. The
            // running handler's pointer keeps the object valid.
            owner.sessions.erase(id);
            owner.deliver(owner.service.disconnected(id, owner.now()));
        }

        Impl& owner;
        websocket::stream<tcp::socket> ws;
        ConnectionId id;
        std::string address;
        beast::flat_buffer buffer;
        std::deque<std::string> queue;
        std::deque<double> recent;
        bool open = false, closing = false, gone = false;
        std::string closeReason;
    };

    Impl(RoomService& service, const ServerOptions& options, std::function<double()> now)
        : service(service), options(options), now(std::move(now)), acceptor(io), timer(io),
          started(std::chrono::steady_clock::now()) {
        // Takes a numeric address only; a host name such as localhost throws here. Failures to
        // open, bind or listen throw too, so a built server is already listening.
        const tcp::endpoint endpoint(asio::ip::make_address(options.host), options.port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
    }

    double wallClock() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    void accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error) return;
            // Small messages go out at once, not held back to be merged.
            socket.set_option(tcp::no_delay(true), error);
            // Ids start at 1 and aren't reused, so a late answer can't reach a newer connection.
            auto session = std::make_shared<Session>(*this, std::move(socket), ++lastId);
            sessions[session->id] = session;
            session->begin();
            accept();
        });
    }

    void tick() {
        // Armed again only after a tick's work is done, so slow ticks shift later ones instead of
        // piling up. The cast is needed because fractional seconds don't convert implicitly: 0.25
        // becomes 250 ms.
        timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(options.tickSeconds)));
        timer.async_wait([this](beast::error_code error) {
            if (error) return;
            deliver(service.tick(now()));
            tick();
        });
    }

    void deliver(const std::vector<Outgoing>& out) {
        for (const Outgoing& o : out) {
            // A receiver may have left since the answer was made; its text is dropped.
            const auto it = sessions.find(o.to);
            if (it != sessions.end()) it->second->send(o.text, o.close);
        }
    }

    // Called after `run` has left the loop. New connections and ticks end first, so nothing is
    // added while the goodbyes go out.
    void drain() {
        acceptor.close();
        timer.cancel();
        deliver(service.drain());
        // The goodbyes go out, then the connections close.
        io.restart();
        // Slow devices can hold up the exit for about two seconds. Waiting in steps of 50 ms lets
        // the deadline be checked even when nothing happens.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!sessions.empty() && std::chrono::steady_clock::now() < deadline)
            io.run_one_for(std::chrono::milliseconds(50));
    }

    RoomService& service;
    ServerOptions options;
    std::function<double()> now;
    // Declared ahead of the acceptor and timer, which are built on it and must be destroyed before
    // it.
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer timer;
    std::chrono::steady_clock::time_point started;
    std::map<ConnectionId, std::shared_ptr<Session>> sessions;
    ConnectionId lastId = 0;
};

Server::Server(RoomService& service, const ServerOptions& options, std::function<double()> now)
    : impl_(std::make_unique<Impl>(service, options, std::move(now))) {}

Server::~Server() = default;

unsigned short Server::port() const { return impl_->acceptor.local_endpoint().port(); }

void Server::run() {
    // Both must be pending before the loop starts, because `io.run()` returns at once when it has
    // no work.
    impl_->accept();
    impl_->tick();
    impl_->io.run();
    impl_->drain();
}

void Server::stop() {
    // Handlers left pending by the stop aren't lost; they run when `drain` restarts the context.
    asio::post(impl_->io, [this] { impl_->io.stop(); });
}

} // namespace server

#pragma once

#include <functional>

#include <nlohmann/json.hpp>

/// One match event; keys keep the order they are written in.
using MatchEvent = nlohmann::ordered_json;

/// The stream of match events (turns, rolls, moves, captures, ...) for simulations and tests, and for the
/// board's narration. Nothing is built unless a listener is installed.
class MatchEvents {
public:
    using Listener = std::function<void(const MatchEvent&)>;
    /// The event log of simulations and tests.
    static void setListener(Listener listener) { listener_() = std::move(listener); }
    /// The narration of the board on show; it hears every event after the log.
    static void setNarration(Listener listener) { narration_() = std::move(listener); }
    static bool enabled() { return static_cast<bool>(listener_()) || static_cast<bool>(narration_()); }
    /// `make` builds the event (a `MatchEvent`); it only runs when somebody listens.
    template <class Make> static void emit(Make&& make) {
        if (!enabled()) return;
        const MatchEvent event = make();
        if (auto& l = listener_()) l(event);
        if (auto& n = narration_()) n(event);
    }

    /// An event for the narration alone: what the log already holds, told again (where a continued
    /// match stands).
    static void retell(const MatchEvent& event) {
        if (auto& n = narration_()) n(event);
    }

private:
    static Listener& listener_() {
        static Listener listener;
        return listener;
    }
    static Listener& narration_() {
        static Listener listener;
        return listener;
    }
};

#pragma once

#include <functional>

#include <nlohmann/json.hpp>

/// One match event; keys keep the order they are written in.
using MatchEvent = nlohmann::ordered_json;

/// The stream of match events (turns, rolls, moves, captures, ...) for simulations and tests. Nothing is
/// built unless a listener is installed.
class MatchEvents {
public:
    using Listener = std::function<void(const MatchEvent&)>;
    static void setListener(Listener listener) { listener_() = std::move(listener); }
    static bool enabled() { return static_cast<bool>(listener_()); }
    /// `make` builds the event (a `MatchEvent`); it only runs when somebody listens.
    template <class Make> static void emit(Make&& make) {
        if (auto& l = listener_()) l(make());
    }

private:
    static Listener& listener_() {
        static Listener listener;
        return listener;
    }
};

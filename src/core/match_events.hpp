#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// One match event; keys keep the order they are written in.
using MatchEvent = nlohmann::ordered_json;

/// An event as it happens: its kind at once, the whole event built only when a listener asks for it.
class PendingEvent {
public:
    std::string_view kind() const { return kind_; }
    /// The event: `{"e": kind}` followed by its own keys in the order they were written. It is built once,
    /// however many listeners ask for it.
    const MatchEvent& build() const {
        if (built_) return *built_;
        MatchEvent fields = make_(fields_);
        built_.emplace(MatchEvent::object());
        auto& event = built_->get_ref<MatchEvent::object_t&>();
        event.reserve(1 + fields.size());
        event.emplace_back("e", kind_);
        if (fields.is_object())
            for (auto& [key, value] : fields.get_ref<MatchEvent::object_t&>())
                event.emplace_back(key, std::move(value));
        return *built_;
    }

private:
    friend class MatchEvents;
    template <class Make>
    PendingEvent(std::string_view kind, const Make& make)
        : kind_(kind), fields_(&make),
          make_([](const void* m) { return MatchEvent((*static_cast<const Make*>(m))()); }) {}

    /// An event already built whole.
    explicit PendingEvent(const MatchEvent& whole)
        : kind_(whole["e"].get_ref<const std::string&>()), fields_(nullptr), make_(nullptr), built_(whole) {}

    std::string_view kind_;
    const void* fields_;
    MatchEvent (*make_)(const void*);
    mutable std::optional<MatchEvent> built_;
};

/// The stream of match events (turns, rolls, moves, captures, ...) for simulations and tests, and for the
/// board's narration. Nothing is built unless a listener asks for it.
class MatchEvents {
public:
    using Listener = std::function<void(const MatchEvent&)>;
    using PendingListener = std::function<void(const PendingEvent&)>;
    /// Hears every event whole.
    static void setListener(Listener listener) {
        if (!listener) return setPendingListener(nullptr);
        setPendingListener([whole = std::move(listener)](const PendingEvent& event) { whole(event.build()); });
    }
    /// Hears every event's kind, and builds the events it wants.
    static void setPendingListener(PendingListener listener) { listener_() = std::move(listener); }
    /// The narration of the board on show; it hears every event's kind after the log, and builds the
    /// events it speaks of.
    static void setNarration(PendingListener listener) { narration_() = std::move(listener); }
    static bool enabled() { return static_cast<bool>(listener_()) || static_cast<bool>(narration_()); }
    /// `make` returns the event's own keys after its kind (a `MatchEvent` object, or null for none); it
    /// only runs when a listener builds the event.
    template <class Make> static void emit(std::string_view kind, const Make& make) {
        auto& log = listener_();
        auto& narration = narration_();
        if (!log && !narration) return;
        const PendingEvent event(kind, make);
        if (log) log(event);
        if (narration) narration(event);
    }

    /// An event for the narration alone: what the log already holds, told again (where a continued
    /// match stands).
    static void retell(const MatchEvent& event) {
        if (auto& n = narration_()) n(PendingEvent(event));
    }

private:
    static PendingListener& listener_() {
        static PendingListener listener;
        return listener;
    }
    static PendingListener& narration_() {
        static PendingListener listener;
        return listener;
    }
};

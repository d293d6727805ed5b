#include "match/match_caption.hpp"

#include "platform/engine.hpp"
#include "platform/narration_sink.hpp"
#include "platform/scene_object.hpp"

void MatchCaption::Awake() {
    // Unseen and unheard (a headless match without narration), no sentence is made.
    if (!platform::engine().presenting() && !platform::narrationHeard()) return;
    listening_ = this;
    MatchEvents::setNarration([this](const PendingEvent& event) { Tell(event); });
}

void MatchCaption::OnDestroy() {
    // A board loaded after this one may already be listening.
    if (listening_ != this) return;
    listening_ = nullptr;
    MatchEvents::setNarration(nullptr);
}

void MatchCaption::Tell(const PendingEvent& event) {
    const auto sentence = narrator_.SentenceFor(event);
    if (!sentence) return;
    gameObject().get<platform::TextElement>()->text = *sentence;
    platform::narrate(*sentence);
}

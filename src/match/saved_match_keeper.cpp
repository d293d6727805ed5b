/*
 * Guards the stored match with a compare-before-change rule. `known_` holds the text last read or
 * written here, and both writing and forgetting load the store afresh and compare it with `known_`
 * before they touch anything. Without a storage every operation does nothing.
 */
#include "match/saved_match_keeper.hpp"

#include <utility>

#include "platform/services/log.hpp"
#include "platform/services/notice.hpp"

namespace saved_match {
namespace {

constexpr std::string_view kSubsystem = "saved match";

} // namespace

void Keeper::install(std::unique_ptr<platform::PreferenceStorage> storage) {
    storage_ = std::move(storage);
    known_.reset();
    failing_ = toldUnreadable_ = toldForeign_ = false;
}

std::optional<std::string> Keeper::read() {
    if (!storage_) return std::nullopt;
    platform::ReadResult stored = storage_->load();
    if (stored.status == platform::ReadResult::Status::Unreadable) {
        // `exchange` returns the old flag while setting it, so only the first failure logs;
        // `install` re-arms it.
        if (!std::exchange(toldUnreadable_, true))
            platform::logWarning(kSubsystem, "cannot be read (" + stored.reason + "); it is left as it is");
        return std::nullopt;
    }
    if (stored.status == platform::ReadResult::Status::Missing || stored.text.empty()) return std::nullopt;
    known_ = stored.text;
    return std::move(stored.text);
}

void Keeper::write(const std::string& text) {
    if (!storage_) return;
    const platform::ReadResult stored = storage_->load();
    const bool empty = stored.status == platform::ReadResult::Status::Missing ||
                       (stored.status == platform::ReadResult::Status::Read && stored.text.empty());
    // An empty `known_` equals no text, so before a first read or write any non-empty stored text
    // counts as foreign and is kept.
    if (!empty && (stored.status != platform::ReadResult::Status::Read || stored.text != known_)) {
        if (!std::exchange(toldForeign_, true))
            platform::logWarning(kSubsystem, "another match is saved, or something unreadable is in its place; "
                                             "it is kept, and this match is not saved");
        return;
    }
    if (const auto failure = storage_->save(text)) {
        if (!std::exchange(failing_, true)) {
            platform::logWarning(kSubsystem, "could not be written (" + failure->detail + ")");
            platform::showNotice("Your match could not be saved:\n" + failure->plain);
        }
        return;
    }
    // Success re-arms the failure message: fail, fail, success, fail shows two notices.
    failing_ = false;
    known_ = text;
}

void Keeper::forget() {
    if (!storage_ || !known_) return;
    const platform::ReadResult stored = storage_->load();
    if (stored.status == platform::ReadResult::Status::Read && stored.text == *known_) storage_->remove();
    // Ownership ends even when the stored text differed and stayed; a later `write` then refuses
    // to replace it until `read` takes it in again.
    known_.reset();
}

void Keeper::setAside() {
    if (!storage_) return;
    storage_->setAside();
    known_.reset();
}

} // namespace saved_match

#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What the game tells the page around it (web/page.js holds the other side).
namespace platform::web {

/// Adds one match event, as JSON text, to the page's list `window.tablorixEvents`.
void publishMatchEvent(const std::string& json);
/// Sets `window.tablorixScene`, the number of the scene on screen, and `window.tablorixDialogOpen`.
void publishScreen(int scene, bool dialogOpen);
/// The match is at rest and saved: a safe point for the page to switch to a new build.
void publishRestPoint();
/// Sets `window.tablorixFramesDrawn`: frames drawn and shown since start.
void publishFramesDrawn(std::uint64_t frames);
/// Asks the page to keep the screen awake (Screen Wake Lock) while `on`, and to let it sleep after.
void keepScreenAwake(bool on);
/// Opens an address in a new browser tab; false when the browser blocks it.
bool openInBrowser(const std::string& url);
/// The game has quit: the page shows that it ended and how to start again.
void showEnded();
/// Speaks a sentence of the match through the page's live region (`window.tablorixNarrate`).
void narrate(const std::string& sentence);
/// The game's own web page, from the page's `tablorix-game-page` meta tag; empty when it names none.
std::string gamePage();
/// The `seed` of the page's address (`?seed=N`), which makes a visit's matches repeatable; none when
/// the address has none or a damaged one (logged).
std::optional<std::uint64_t> seedFromAddress();

} // namespace platform::web

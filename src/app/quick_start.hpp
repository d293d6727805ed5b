#pragma once

#include "app/seat_list.hpp"
#include "platform/engine/engine.hpp"

/// For a window that opens straight on a match: what the splash, the menu and the seat screen set up on
/// the way there, done at once before the board loads. The advert controller starts and asks for its
/// adverts, the stored sound-effects choice applies, the seats are taken with four pawns each and their
/// computer levels, and each seat shows the icon its taps on the seat screen give it (a computer, a man, an
/// empty seat).
void prepareQuickStart(platform::Engine& engine, const SeatList& seats, const LevelList& levels = kNormalLevels);

/*
 * Owns one SDK for the whole program; installing another destroys the previous one, ending
 * pointers handed out earlier.
 */
#include "platform/services/ads.hpp"

namespace platform {
namespace {
std::unique_ptr<AdsSdk>& installed() {
    static std::unique_ptr<AdsSdk> sdk;
    return sdk;
}
} // namespace

AdsSdk* adsSdk() { return installed().get(); }
void installAdsSdk(std::unique_ptr<AdsSdk> sdk) { installed() = std::move(sdk); }

} // namespace platform

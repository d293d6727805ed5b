/*
 * Draws room codes and device tokens from the kernel's random source and checks the shape of
 * codes. Both generators go through osRandomBytes, so a failing source throws instead of yielding
 * a value.
 */
#include "server/os_random.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace server {
namespace {

constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t kCodeLength = 6;

} // namespace

void osRandomBytes(void* out, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(out);
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        // A signal can interrupt the call before it delivers anything, so the same request is made
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("the operating system's random source gave nothing");
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

std::string newRoomCode() {
    // Bytes at or above the largest multiple of the alphabet's size are drawn again, so every
    // character is equally likely.
    const unsigned limit = 256 - 256 % kCodeAlphabet.size();
    std::string code;
    while (code.size() < kCodeLength) {
        unsigned char byte = 0;
        osRandomBytes(&byte, 1);
        // With 31 characters the limit is 248: byte 247 gives index 30, the last character, while
        // 248 to 255 are dropped.
        if (byte < limit) code.push_back(kCodeAlphabet[byte % kCodeAlphabet.size()]);
    }
    return code;
}

bool isRoomCode(const std::string& text) {
    if (text.size() != kCodeLength) return false;
    for (char c : text)
        if (kCodeAlphabet.find(c) == std::string_view::npos) return false;
    return true;
}

std::string newToken() {
    std::array<unsigned char, 16> bytes{};
    osRandomBytes(bytes.data(), bytes.size());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        // The high half comes first, so byte 0x3f becomes "3f".
        token.push_back(kDigits[b >> 4]);
        token.push_back(kDigits[b & 15]);
    }
    return token;
}

} // namespace server

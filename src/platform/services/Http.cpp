/*
 * Encodes text byte by byte, so a space becomes %20 and a two-byte UTF-8 character becomes two
 * escapes.
 */
#include "platform/services/Http.h"

namespace quellory {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (unreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // Where char is signed, bytes from 128 up are negative and would index outside
            // `hexDigits`.
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return encoded;
}

} // namespace quellory

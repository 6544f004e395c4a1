/*
 * Converts between bytes and Base64 text with a small bit buffer: bits enter at the low end, and
 * count tells how many are still unused.
 */
#include "Game/Scripts/Integrations/Saves/Base64.h"

#include "Game/Scripts/Integrations/Saves/SavedValue.h"

namespace Game::Scripts::Integrations::Saves {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // The cast stops a byte of 0x80 or more from spreading its sign over the buffer.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6)
            text += Alphabet[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits: "M" is 77, giving T (19) and then Q (16), so "TQ==".
    if (count > 0)
        text += Alphabet[bits << (6 - count) & 63];
    // The outer remainder keeps a complete group from gaining four signs.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string DecodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        throw FormatError("the stored text is not Base64: its length is wrong");
    // An equals sign anywhere else fails the alphabet search below.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t digit = Alphabet.find(letter);
        if (digit == std::string_view::npos)
            throw FormatError("the stored text is not Base64: it holds a foreign character");
        bits = bits << 6 | static_cast<unsigned>(digit);
        if ((count += 6) >= 8)
            bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

}

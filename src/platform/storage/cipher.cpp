/*
 * Wraps OpenSSL's Base64, AES and random functions for strings of any length. Each loop hands the
 * library pieces whose size fits an int. AES keeps its chaining state between pieces in one
 * context, whereas Base64 pieces are coded separately and so have to end on whole groups.
 * Malformed input to decoding or decryption gives nullopt; a key or vector of the wrong size, or a
 * library that fails to encrypt or to supply random bytes, throws.
 */
#include "platform/storage/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ember {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The library counts in int, so longer texts go through it in pieces of this many bytes, a multiple of every block.
constexpr size_t kPiece = 1 << 30;

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    // The library gets bare pointers and reads 16 bytes from each, so the sizes have to be checked
    // here.
    if (key.size() != kAesBlockSize || vector.size() != kAesBlockSize)
        throw std::invalid_argument("an AES key and vector have 16 bytes each");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector), encrypt))
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text need 32. The surplus is cut off at the
    // end.
    std::string output(input.size() + kAesBlockSize, '\0');
    size_t length = 0;
    for (size_t at = 0; at < input.size(); at += kPiece) {
        const std::string_view piece = input.substr(at, kPiece);
        int written = 0;
        if (!EVP_CipherUpdate(context.get(), WritableBytes(output) + length, &written, Bytes(piece),
                              static_cast<int>(piece.size())))
            return std::nullopt;
        // An update may write fewer bytes than it was given, as the context holds back an
        // unfinished block, so the next write position comes from `written` and not from `at`.
        length += written;
    }
    int tail = 0;
    // Encrypting writes the padded last block here, even for empty input. Decrypting checks the
    // padding here, and fails on a length that is not a multiple of 16 or on empty input.
    if (!EVP_CipherFinal_ex(context.get(), WritableBytes(output) + length, &tail)) return std::nullopt;
    output.resize(length + tail);
    return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Whole groups of three bytes, so that the pieces join without padding between them.
    constexpr size_t kBytesAtOnce = kPiece / 4 * 3;
    // Four characters for each begun group of three bytes, plus one for the NUL that the library
    // writes after each piece: 4 bytes need 8 + 1. The next piece overwrites that NUL, and the
    // resize drops the last one.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    size_t length = 0;
    for (size_t at = 0; at < bytes.size(); at += kBytesAtOnce) {
        const std::string_view piece = bytes.substr(at, kBytesAtOnce);
        length += EVP_EncodeBlock(WritableBytes(text) + length, Bytes(piece), static_cast<int>(piece.size()));
    }
    text.resize(length);
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::string withoutBlanks;
    if (std::ranges::any_of(text, isBlank)) {
        withoutBlanks = text;
        std::erase_if(withoutBlanks, isBlank);
        text = withoutBlanks;
    }
    // The library takes '=' anywhere and counts the padding as bytes.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    // Padding is counted from the first '=' to the end. "QQ==" passes with 2, "Q=Q=" fails with 3,
    // and "QQ=A" has 2 but fails because it does not end in '='.
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    for (size_t at = 0; at < text.size(); at += kPiece) {
        const std::string_view piece = text.substr(at, kPiece);
        // Each piece but the last has kPiece characters, a multiple of four, so its bytes start at
        // exactly `at` / 4 * 3. Any result but the full count refuses the whole text.
        if (EVP_DecodeBlock(WritableBytes(bytes) + at / 4 * 3, Bytes(piece), static_cast<int>(piece.size())) !=
            std::ssize(piece) / 4 * 3)
            return std::nullopt;
    }
    // "QQ==" was decoded to 3 bytes, of which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t at = 0; at < count; at += kPiece) {
        // Only 1 means success; the library reports failure as 0 or a negative number.
        if (RAND_bytes(WritableBytes(bytes) + at, static_cast<int>(std::min(kPiece, count - at))) != 1)
            throw std::runtime_error("no secure random source");
    }
    return bytes;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    auto encrypted = RunAes(plain, key, vector, true);
    // The sizes were checked in RunAes() and any plain text can be padded, so nullopt here means
    // that the library itself failed.
    if (!encrypted) throw std::runtime_error("AES is not available");
    return std::move(*encrypted);
}

std::optional<std::string> DecryptAes(std::string_view encrypted, std::string_view key, std::string_view vector) {
    return RunAes(encrypted, key, vector, false);
}

}  // namespace ember

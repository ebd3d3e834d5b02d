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

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    if (key.size() != kAesBlockSize || vector.size() != kAesBlockSize)
        throw std::invalid_argument("an AES key and vector have 16 bytes each");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library takes '=' anywhere and counts the padding as bytes.
    const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && packed.back() != '=')) return std::nullopt;
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("no secure random source");
    return bytes;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    auto encrypted = RunAes(plain, key, vector, true);
    if (!encrypted) throw std::runtime_error("AES is not available");
    return std::move(*encrypted);
}

std::optional<std::string> DecryptAes(std::string_view encrypted, std::string_view key, std::string_view vector) {
    return RunAes(encrypted, key, vector, false);
}

}  // namespace ember

/*
 * Enciphers and deciphers with single DES, each 8-byte block on its own with no chaining, and
 * hashes with MD5, all through nettle's low-level calls. Both cipher directions get their key
 * schedule from keyed, which accepts a key of any length. Enciphering pads before handing the
 * whole buffer to nettle; deciphering hands it over first and then checks and strips the padding.
 * md5Hex formats the raw digest that md5 returns.
 */
#include "platform/cipher.h"

#include <nettle/des.h>
#include <nettle/md5.h>

namespace platform {
namespace {

des_ctx keyed(BytesView key)
{
    unsigned char k[DES_KEY_SIZE] = {};
    for (std::size_t i = 0; i < DES_KEY_SIZE && i < key.size(); ++i)
        k[i] = static_cast<unsigned char>(key[i]);
    des_ctx ctx;
    // Weak keys are refused only by the return value; the key is set anyway,
    // and a key is what the caller chose.
    (void)des_set_key(&ctx, k);
    return ctx;
}

const std::uint8_t* bytesOf(BytesView b) { return reinterpret_cast<const std::uint8_t*>(b.data()); }
std::uint8_t* bytesOf(Bytes& b) { return reinterpret_cast<std::uint8_t*>(b.data()); }

} // namespace

Bytes desEncryptEcb(BytesView key, BytesView plain)
{
    // pad is always 1 to 8: a 13-byte text has 13 % 8 = 5, so pad = 3; a 16-byte text has pad = 8,
    // a whole extra block.
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    Bytes padded(plain);
    padded.append(pad, static_cast<char>(pad));
    Bytes out(padded.size(), '\0');
    const des_ctx ctx = keyed(key);
    des_encrypt(&ctx, padded.size(), bytesOf(out), bytesOf(padded));
    return out;
}

std::optional<Bytes> desDecryptEcb(BytesView key, BytesView enciphered)
{
    if (enciphered.empty() || enciphered.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;
    Bytes out(enciphered.size(), '\0');
    const des_ctx ctx = keyed(key);
    des_decrypt(&ctx, enciphered.size(), bytesOf(out), bytesOf(enciphered));
    // The last byte gives the padding length, and every byte of that tail must equal it: ...03 03
    // 03 strips three bytes, while ...03 05 03 is refused.
    const unsigned pad = static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > DES_BLOCK_SIZE)
        return std::nullopt;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad)
            return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

Bytes md5(BytesView data)
{
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, data.size(), bytesOf(data));
    Bytes digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&ctx, MD5_DIGEST_SIZE, bytesOf(digest));
    return digest;
}

std::string md5Hex(BytesView data)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : md5(data)) {
        const auto b = static_cast<unsigned char>(c);
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

} // namespace platform

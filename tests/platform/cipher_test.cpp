/*
 * Tests the DES and MD5 functions of the platform cipher code against fixed hex vectors, which
 * fromHex turns into raw bytes. The DES tests check that ECB output is padded to whole 8-byte
 * blocks, adding a full extra block when the input is already aligned. They also check that short
 * keys are zero-filled and long keys cut to 8 bytes, and that decryption refuses input it cannot
 * unpad. The MD5 tests compare both the hex and the raw digest and show that zero bytes inside the
 * input are hashed.
 */
#include <gtest/gtest.h>

#include "platform/cipher.h"

using namespace platform;

namespace {

Bytes fromHex(std::string_view hex)
{
    Bytes out;
    // Reads two hex digits per byte; i + 1 < size stops before a lone trailing digit, so "ABC"
    // gives one byte.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

} // namespace

TEST(Des, FirstBlockMatchesPublishedVectors)
{
    const struct {
        const char* key;
        const char* plain;
        const char* enciphered;
    } vectors[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"}, // "Now is t"
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
    };
    for (const auto& v : vectors) {
        const Bytes out = desEncryptEcb(fromHex(v.key), fromHex(v.plain));
        // 8 plain bytes become (8 / 8 + 1) * 8 = 16 bytes: the vector's block, then one block
        // holding only padding.
        ASSERT_EQ(out.size(), 16u); // a whole block of padding follows
        EXPECT_EQ(out.substr(0, 8), fromHex(v.enciphered)) << v.key;
        // ECB: the padding block is enciphered on its own.
        EXPECT_EQ(out.substr(8), desEncryptEcb(fromHex(v.key), "").substr(0, 8));
        EXPECT_EQ(desDecryptEcb(fromHex(v.key), out), fromHex(v.plain));
    }
}

TEST(Des, PaddingRoundTripsEveryLengthAroundABlock)
{
    const Bytes key = "zirkelow";
    for (std::size_t n = 0; n <= 17; ++n) {
        // The cut is by bytes, so it can split a multi-byte character; the round trip must still
        // hold because the bytes are never interpreted.
        const Bytes plain = Bytes("电路实验ABCDEFGHIJKLMN").substr(0, n);
        const Bytes out = desEncryptEcb(key, plain);
        // For example n = 7 gives 8 bytes, n = 8 gives 16 and n = 17 gives 24.
        EXPECT_EQ(out.size(), (n / 8 + 1) * 8) << n;
        EXPECT_EQ(desDecryptEcb(key, out), plain) << n;
    }
}

TEST(Des, ShortKeysAreFilledWithZeroBytes)
{
    EXPECT_EQ(desEncryptEcb("ab", "text"), desEncryptEcb(Bytes("ab\0\0\0\0\0\0", 8), "text"));
    // Only the first 8 key bytes count.
    EXPECT_EQ(desEncryptEcb("abcdefghXYZ", "text"), desEncryptEcb("abcdefgh", "text"));
}

TEST(Des, RefusesDamagedInput)
{
    const Bytes key = "12345678";
    const Bytes good = desEncryptEcb(key, "hello");
    EXPECT_FALSE(desDecryptEcb(key, ""));
    // 7 and 17 bytes are not whole blocks.
    EXPECT_FALSE(desDecryptEcb(key, good.substr(0, 7)));
    EXPECT_FALSE(desDecryptEcb(key, good + "x"));
    // Deciphered with another key the padding is garbage (checked, not trusted).
    EXPECT_FALSE(desDecryptEcb("87654321", good));
}

TEST(Md5, MatchesTheReferenceVectors)
{
    const struct {
        const char* text;
        const char* digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& v : vectors) {
        EXPECT_EQ(md5Hex(v.text), v.digest) << v.text;
        EXPECT_EQ(md5(v.text), fromHex(v.digest));
    }
    // The explicit length keeps the zero byte; 32 hex digits is a 16-byte digest.
    EXPECT_EQ(md5Hex(Bytes("a\0b", 3)).size(), 32u);
    EXPECT_NE(md5Hex(Bytes("a\0b", 3)), md5Hex("a"));
}

/*
 * Pins digests and checksums to known values, and checks that zip and gzip data reads back
 * unchanged. Damaged or foreign input has to give an empty optional, with a reason in the error
 * string where one is passed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/core/crypto/CRC32Helper.h"
#include "framework/core/crypto/CompressionHelper.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/crypto/ZipHelper.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace KavoFramWork;

TEST(MD5HelperTest, DigestForms) {
    EXPECT_EQ(MD5Helper::ComputeMD5FromBytes(ToBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The same 16 digest bytes as above, in Base64 instead of hex.
    EXPECT_EQ(MD5Helper::ComputeMD5FromBytes(ToBytes("abc"), true), "kAFQmDzST7DWlj99KOF/cg==");
    // Empty data gives no digest at all, although MD5 defines one for it.
    EXPECT_EQ(MD5Helper::ComputeMD5FromBytes(Bytes{}), std::nullopt);

    TestSupport::TempFolder folder;
    std::ofstream(folder / "f.bin", std::ios::binary) << "abc";
    EXPECT_EQ(MD5Helper::ComputeMD5FromFile(folder / "f.bin"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Helper::ComputeMD5FromFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(MD5Helper::ComputeMD5FromFile(""), std::nullopt);
}

TEST(CRC32Test, MpegTwoCheckValues) {
    // The common check input of CRC catalogues. This variant differs from the CRC-32 inside zip
    // and gzip, so the two cannot stand in for each other.
    EXPECT_EQ(CRC32Helper::GetCRC32(ToBytes("123456789")), 0x0376E6E7u);
    // With no bytes the start value comes out unchanged, as this variant has no final XOR.
    EXPECT_EQ(CRC32Helper::GetCRC32(Bytes{}), 0xFFFFFFFFu);
}

// The values stay between 0 and 250 and the pattern repeats after 251 bytes, so the 20000 bytes
// compress well. The largest product, 19999 * 7919, still fits an int.
Bytes SampleBytes() {
    Bytes bytes;
    for (int i = 0; i < 20000; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((i * 7919) % 251));
    }
    return bytes;
}

TEST(ZipHelperTest, OneEntryArchivesRoundTrip) {
    Bytes bytes = SampleBytes();
    std::optional<Bytes> archive = ZipHelper::ZipCompress(bytes, "bild-ü.json", 9);
    ASSERT_TRUE(archive);
    EXPECT_EQ(ZipHelper::ZipDecompress(*archive), bytes);

    // Packing without an entry name succeeds, but the archive cannot be read back; the failure
    // only shows in ZipDecompress.
    std::optional<Bytes> unnamed = ZipHelper::ZipCompress(bytes, "", 6);
    ASSERT_TRUE(unnamed);
    std::string error;
    EXPECT_EQ(ZipHelper::ZipDecompress(*unnamed, &error), std::nullopt);
    EXPECT_FALSE(error.empty());

    // Cleared so that the message of the first failure cannot pass for the second one.
    error.clear();
    EXPECT_EQ(ZipHelper::ZipDecompress(ToBytes("PK not really"), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST(ZipHelperTest, GzipRoundTripAndDamage) {
    Bytes bytes = SampleBytes();
    Bytes packed = CompressionHelper::Compress(bytes);
    // Has to stop the test on a shorter result, since the next two lines read both bytes of the
    // gzip signature.
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(CompressionHelper::Decompress(packed), bytes);
    // Empty data survives the round trip as empty bytes, which is not the same as the nullopt of a
    // failure.
    EXPECT_EQ(ZipHelper::GZipDecompress(ZipHelper::GZipCompress(Bytes{}, 0)), Bytes{});

    std::string error;
    EXPECT_EQ(ZipHelper::GZipDecompress(ToBytes("plain text"), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // The half that is left still starts with a proper header, so the damage shows only when the
    // data runs out. No partial result may come back.
    Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_EQ(CompressionHelper::Decompress(truncated), std::nullopt);
}

TEST(ZipHelperTest, GzipOfAStreamTakesItsRemainingBytes) {
    std::istringstream input("skip|the rest of the stream", std::ios::binary);
    // Moves past the five characters of "skip|"; packing has to start at the stream's position,
    // not at its beginning.
    input.ignore(5);
    std::unique_ptr<std::istream> packed = ZipHelper::GZipCompress(input, 9);
    ASSERT_TRUE(packed);
    // The extra parentheses are needed: without them this line would declare a function named
    // bytes.
    Bytes bytes((std::istreambuf_iterator<char>(*packed)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ZipHelper::GZipDecompress(bytes), ToBytes("the rest of the stream")) << "read from its start";
}

}  // namespace

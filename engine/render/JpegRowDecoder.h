#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <span>
#include <string>

#include <jpeglib.h>

namespace Engine {

// A JPEG decoded a band of rows at a time, to the pixels ImageCodec's decode gives (its DCT and
// upsampling; damage after the header decodes to the decoder's grey rows, as there).
class JpegRowDecoder {
public:
    enum class Layout { Rgb, Rgba };

    JpegRowDecoder();
    ~JpegRowDecoder();
    JpegRowDecoder(const JpegRowDecoder&) = delete;
    JpegRowDecoder& operator=(const JpegRowDecoder&) = delete;

    // Reads the header and starts the decode; false, with the reason in Error(), for other data,
    // damage, or a side above ImageCodec::kMaxSide. The bytes must outlive the decode.
    bool Open(std::span<const std::uint8_t> jpeg, Layout layout);
    int GetWidth() const { return static_cast<int>(m_Info.output_width); }
    int GetHeight() const { return static_cast<int>(m_Info.output_height); }
    // Decodes the next rows, at most `count`, into the rows given: how many came (0 once all have),
    // -1 when the decoder gave up (Error() says why).
    int Read(JSAMPROW* rows, int count);
    const std::string& Error() const { return m_Message; }

private:
    struct ErrorJump {
        jpeg_error_mgr manager{};
        std::jmp_buf back{};
    };

    static void JumpBack(j_common_ptr info);
    static void IgnoreMessage(j_common_ptr) {}
    // Keeps the reason, libjpeg's own message when empty; false.
    bool Fail(std::string reason);

    ErrorJump m_Error;
    jpeg_decompress_struct m_Info{};
    std::string m_Message;
    int m_Read = 0;  // rows of the band under way: a member, so that a jump back leaves it sound
    bool m_Failed = false;
};

}  // namespace Engine

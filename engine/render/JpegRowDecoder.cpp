/*
 * Decodes a JPEG in bands, with libjpeg's fatal errors turned into return values. Open must
 * succeed before Read is called, and Read is then repeated until it gives 0 or -1. A libjpeg error
 * jumps back into whichever of the two is running, which keeps the message and marks the decoder
 * as failed.
 */
#include "engine/render/JpegRowDecoder.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/JpegTranscoder.h"

namespace Engine {

JpegRowDecoder::JpegRowDecoder() {
    m_Info.err = jpeg_std_error(&m_Error.manager);
    m_Error.manager.error_exit = JumpBack;
    m_Error.manager.output_message = IgnoreMessage;
    jpeg_create_decompress(&m_Info);
}

JpegRowDecoder::~JpegRowDecoder() {
    jpeg_destroy_decompress(&m_Info);
}

// The cast holds because manager is the first member of ErrorJump. libjpeg's error_exit must not
// return, so this jumps instead.
void JpegRowDecoder::JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

bool JpegRowDecoder::Fail(std::string reason) {
    if (reason.empty()) {
        char message[JMSG_LENGTH_MAX] = {};
        (*m_Info.err->format_message)(reinterpret_cast<j_common_ptr>(&m_Info), message);
        reason = message;
    }
    m_Message = std::move(reason);
    m_Failed = true;
    return false;
}

bool JpegRowDecoder::Open(std::span<const std::uint8_t> jpeg, Layout layout) {
    if (!JpegTranscoder::IsJpeg(jpeg)) {
        return Fail("not a JPEG");
    }
    // The jump target is valid only while the function that set it runs, so Open and Read each set
    // their own.
    if (setjmp(m_Error.back) != 0) {
        return Fail({});
    }
    jpeg_mem_src(&m_Info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&m_Info, TRUE);
    if (m_Info.image_width > static_cast<JDIMENSION>(ImageCodec::kMaxSide) ||
        m_Info.image_height > static_cast<JDIMENSION>(ImageCodec::kMaxSide)) {
        return Fail("a side above " + std::to_string(ImageCodec::kMaxSide));
    }
    m_Info.out_color_space = layout == Layout::Rgba ? JCS_EXT_RGBA : JCS_RGB;
    m_Info.dct_method = JDCT_IFAST;  // as ImageCodec decodes
    jpeg_start_decompress(&m_Info);
    return true;
}

int JpegRowDecoder::Read(JSAMPROW* rows, int count) {
    if (m_Failed) {
        return -1;
    }
    if (setjmp(m_Error.back) != 0) {
        Fail({});
        return -1;
    }
    // The decoder gives a few rows a call; the band is filled, or the image ends.
    while (m_Read < count && m_Info.output_scanline < m_Info.output_height) {
        m_Read += static_cast<int>(
            jpeg_read_scanlines(&m_Info, rows + m_Read, static_cast<JDIMENSION>(count - m_Read)));
    }
    // The count is reset for the next band; at the image's end the loop does not run and this
    // gives 0.
    int read = m_Read;
    m_Read = 0;
    return read;
}

}  // namespace Engine

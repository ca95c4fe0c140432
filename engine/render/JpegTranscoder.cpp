#include "engine/render/JpegTranscoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <string>

#include <jpeglib.h>

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"

namespace Engine {

namespace {

constexpr int kBandRows = 16;

// libjpeg's errors end in a jump back to the transcode, with the message kept.
struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    char message[JMSG_LENGTH_MAX] = {};
};

void JumpBack(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->back, 1);
}

void IgnoreMessage(j_common_ptr) {}

constexpr std::size_t kChunk = 64 << 10;

// The encoder's output, grown a chunk at a time.
struct Destination {
    jpeg_destination_mgr manager{};
    std::vector<std::uint8_t> bytes;
};

void StartChunk(Destination& destination, std::size_t used) {
    destination.bytes.resize(used + kChunk);
    destination.manager.next_output_byte = destination.bytes.data() + used;
    destination.manager.free_in_buffer = kChunk;
}

void StartOutput(j_compress_ptr info) {
    StartChunk(*static_cast<Destination*>(info->client_data), 0);
}

boolean NextChunk(j_compress_ptr info) {
    auto* destination = static_cast<Destination*>(info->client_data);
    StartChunk(*destination, destination->bytes.size());  // the whole chunk was filled
    return TRUE;
}

void EndOutput(j_compress_ptr info) {
    auto* destination = static_cast<Destination*>(info->client_data);
    destination->bytes.resize(destination->bytes.size() - destination->manager.free_in_buffer);
}

// Both codecs' state, the band and the output, kept apart from the jump so that none needs
// unwinding.
struct Codecs {
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    Destination destination;
    std::vector<JSAMPLE> band;
    std::vector<JSAMPROW> rows;
};

// Runs the transcode; false with the error's message kept when libjpeg gave up.
bool Run(Codecs& codecs, ErrorJump& error, std::span<const std::uint8_t> jpeg, int quality) {
    if (setjmp(error.back) != 0) {
        return false;
    }
    jpeg_decompress_struct& in = codecs.in;
    jpeg_compress_struct& out = codecs.out;
    jpeg_mem_src(&in, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    if (in.image_width > static_cast<JDIMENSION>(ImageCodec::kMaxSide) ||
        in.image_height > static_cast<JDIMENSION>(ImageCodec::kMaxSide)) {
        std::snprintf(error.message, sizeof error.message, "a side above %d", ImageCodec::kMaxSide);
        return false;
    }
    in.out_color_space = JCS_RGB;
    in.dct_method = JDCT_IFAST;  // as ImageCodec decodes and encodes
    jpeg_start_decompress(&in);
    codecs.destination.manager.init_destination = StartOutput;
    codecs.destination.manager.empty_output_buffer = NextChunk;
    codecs.destination.manager.term_destination = EndOutput;
    out.dest = &codecs.destination.manager;
    out.client_data = &codecs.destination;
    out.image_width = in.output_width;
    out.image_height = in.output_height;
    out.input_components = 3;
    out.in_color_space = JCS_RGB;
    jpeg_set_defaults(&out);  // 4:2:0, as EncodeJpeg asks
    const int level = std::clamp(quality, 1, 100);
    jpeg_set_quality(&out, level, TRUE);
    out.dct_method = level >= 96 ? JDCT_ISLOW : JDCT_IFAST;  // as libjpeg-turbo's own encoder
    jpeg_start_compress(&out, TRUE);
    const std::size_t stride = static_cast<std::size_t>(in.output_width) * 3;
    codecs.band.resize(stride * kBandRows);
    for (int row = 0; row < kBandRows; ++row) {
        codecs.rows.push_back(codecs.band.data() + stride * row);
    }
    while (in.output_scanline < in.output_height) {
        JDIMENSION read = jpeg_read_scanlines(&in, codecs.rows.data(), kBandRows);
        jpeg_write_scanlines(&out, codecs.rows.data(), read);
    }
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    return true;
}

}  // namespace

std::vector<std::uint8_t> JpegTranscoder::Transcode(std::span<const std::uint8_t> jpeg, int quality) {
    if (!IsJpeg(jpeg)) {
        Log::Error("JpegTranscoder: not a JPEG");
        return {};
    }
    ErrorJump error;
    Codecs codecs;
    codecs.in.err = codecs.out.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpBack;
    error.manager.output_message = IgnoreMessage;
    jpeg_create_decompress(&codecs.in);
    jpeg_create_compress(&codecs.out);
    bool done = Run(codecs, error, jpeg, quality);
    jpeg_destroy_compress(&codecs.out);
    jpeg_destroy_decompress(&codecs.in);
    if (!done) {
        Log::Error(std::string("JpegTranscoder: ") + error.message);
        return {};
    }
    return std::move(codecs.destination.bytes);
}

}  // namespace Engine

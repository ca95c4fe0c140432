/*
 * Re-encodes a JPEG at another quality while holding only one band of decoded rows, never the
 * whole picture. JpegRowDecoder fills the band, libjpeg's compressor consumes it, and the output
 * grows in chunks through the destination callbacks. Decoder errors arrive as return values and
 * encoder errors as a jump into Run; Transcode cleans up after both.
 */
#include "engine/render/JpegTranscoder.h"

#include <algorithm>
#include <csetjmp>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/JpegRowDecoder.h"

namespace Engine {

namespace {

constexpr int kBandRows = 16;

// The encoder's errors end in a jump back to the transcode, with the message kept.
struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    char message[JMSG_LENGTH_MAX] = {};
};

// The message is formatted before the jump, while the error's details are still at hand. The cast
// needs manager to stay the first member.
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

// Resizing may move the bytes, so the write pointer is taken anew from data() after it.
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
    // Cuts off the unused tail of the last chunk: two chunks make 131072 bytes, and with 1072
    // still free 130000 remain.
    destination->bytes.resize(destination->bytes.size() - destination->manager.free_in_buffer);
}

// The encoder's state, the band and the output, kept apart from the jump so that none needs
// unwinding.
struct Encoder {
    jpeg_compress_struct out{};
    Destination destination;
    std::vector<JSAMPLE> band;
    std::vector<JSAMPROW> rows;
    std::string failure;  // the decoder's reason when it gave up
};

// Runs the transcode; false with the error's message kept when libjpeg gave up.
bool Run(Encoder& encoder, ErrorJump& error, JpegRowDecoder& in, int quality) {
    // Everything that must survive the jump lives in the caller's objects, so returning from here
    // loses nothing.
    if (setjmp(error.back) != 0) {
        return false;
    }
    jpeg_compress_struct& out = encoder.out;
    encoder.destination.manager.init_destination = StartOutput;
    encoder.destination.manager.empty_output_buffer = NextChunk;
    encoder.destination.manager.term_destination = EndOutput;
    out.dest = &encoder.destination.manager;
    out.client_data = &encoder.destination;
    out.image_width = static_cast<JDIMENSION>(in.GetWidth());
    out.image_height = static_cast<JDIMENSION>(in.GetHeight());
    out.input_components = 3;
    out.in_color_space = JCS_RGB;
    // Needs in_color_space set first and overwrites other settings, so quality and DCT method
    // follow it.
    jpeg_set_defaults(&out);  // 4:2:0, as EncodeJpeg asks
    const int level = std::clamp(quality, 1, 100);
    jpeg_set_quality(&out, level, TRUE);
    out.dct_method = level >= 96 ? JDCT_ISLOW : JDCT_IFAST;  // as libjpeg-turbo's own encoder
    jpeg_start_compress(&out, TRUE);
    const std::size_t stride = static_cast<std::size_t>(in.GetWidth()) * 3;
    encoder.band.resize(stride * kBandRows);
    for (int row = 0; row < kBandRows; ++row) {
        // These pointers stay good only because the band is not resized again.
        encoder.rows.push_back(encoder.band.data() + stride * row);
    }
    // The last band may be short: 50 rows come as 16, 16, 16 and 2, and only the rows read are
    // written.
    for (int read = in.Read(encoder.rows.data(), kBandRows); read != 0;
         read = in.Read(encoder.rows.data(), kBandRows)) {
        if (read < 0) {
            encoder.failure = in.Error();
            return false;
        }
        jpeg_write_scanlines(&out, encoder.rows.data(), static_cast<JDIMENSION>(read));
    }
    jpeg_finish_compress(&out);
    return true;
}

}  // namespace

std::vector<std::uint8_t> JpegTranscoder::Transcode(std::span<const std::uint8_t> jpeg, int quality) {
    JpegRowDecoder in;
    if (!in.Open(jpeg, JpegRowDecoder::Layout::Rgb)) {
        Log::Error("JpegTranscoder: " + in.Error());
        return {};
    }
    ErrorJump error;
    Encoder encoder;
    // The error manager must be in place before jpeg_create_compress, which keeps this pointer but
    // clears most other fields; the destination is therefore set later, in Run.
    encoder.out.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpBack;
    error.manager.output_message = IgnoreMessage;
    jpeg_create_compress(&encoder.out);
    bool done = Run(encoder, error, in, quality);
    // Runs after success and failure alike; the output bytes belong to encoder.destination and are
    // not touched by it.
    jpeg_destroy_compress(&encoder.out);
    if (!done) {
        Log::Error("JpegTranscoder: " +
                   (encoder.failure.empty() ? std::string(error.message) : encoder.failure));
        return {};
    }
    return std::move(encoder.destination.bytes);
}

}  // namespace Engine

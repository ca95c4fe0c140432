/*
 * Packs and unpacks zip archives and gzip streams in memory. For zip, minizip gets a MemoryFile
 * instead of a disk file, with callbacks that read, write and seek in its byte vector; the gzip
 * functions drive zlib directly. Zip work keeps a fixed order: open the archive, open an entry,
 * move its bytes in pieces, close the entry, close the archive. Unpacking failures come back as
 * none, with a reason when the caller passes an error string.
 */
#include "framework/core/crypto/ZipHelper.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>
#include <sstream>

namespace KavoFramWork {

namespace {

constexpr std::size_t kPiece = 4096;
// Bit 11 of a zip entry's flags, which marks its name as UTF-8.
constexpr uLong kUtf8NameFlag = 0x800;

// A growable byte buffer that minizip reads and writes through its file callbacks.
struct MemoryFile {
    // The callbacks keep position between 0 and data.size(), the end included.
    Bytes data;
    std::size_t position = 0;
};

// The opaque pointer is the MemoryFile set in MemoryFunctions, and it is returned as the stream
// for the other callbacks. The data stays untouched, since ZipDecompress fills it before opening.
voidpf OpenMemory(voidpf opaque, const char*, int) {
    static_cast<MemoryFile*>(opaque)->position = 0;
    return opaque;
}

uLong ReadMemory(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* file = static_cast<MemoryFile*>(stream);
    // A request past the end is cut short: at position 8 of 10 bytes, asking for 4 gives 2.
    std::size_t count =
        std::min<std::size_t>(size, file->data.size() - std::min(file->position, file->data.size()));
    std::memcpy(buffer, file->data.data() + file->position, count);
    file->position += count;
    return static_cast<uLong>(count);
}

uLong WriteMemory(voidpf, voidpf stream, const void* buffer, uLong size) {
    auto* file = static_cast<MemoryFile*>(stream);
    // Bytes inside the data are overwritten and only the excess grows it. minizip needs this, as
    // it seeks back to an entry's header to fill in the CRC and sizes when the entry closes.
    if (file->position + size > file->data.size()) {
        file->data.resize(file->position + size);
    }
    std::memcpy(file->data.data() + file->position, buffer, size);
    file->position += size;
    return size;
}

long TellMemory(voidpf, voidpf stream) {
    return static_cast<long>(static_cast<MemoryFile*>(stream)->position);
}

long SeekMemory(voidpf, voidpf stream, uLong offset, int origin) {
    auto* file = static_cast<MemoryFile*>(stream);
    long base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                : origin == ZLIB_FILEFUNC_SEEK_CUR ? static_cast<long>(file->position)
                                                   : static_cast<long>(file->data.size());
    long target = base + static_cast<long>(offset);
    // The end itself is a valid target, because minizip seeks there and asks for the position to
    // learn the archive's size.
    if (target < 0 || static_cast<std::size_t>(target) > file->data.size()) {
        return -1;
    }
    file->position = static_cast<std::size_t>(target);
    return 0;
}

int CloseMemory(voidpf, voidpf) {
    // Nothing is released: the MemoryFile belongs to the caller, and ZipCompress still takes its
    // data after the archive is closed.
    return 0;
}

int ErrorMemory(voidpf, voidpf) {
    return 0;
}

zlib_filefunc_def MemoryFunctions(MemoryFile& file) {
    zlib_filefunc_def functions{};
    functions.zopen_file = OpenMemory;
    functions.zread_file = ReadMemory;
    functions.zwrite_file = WriteMemory;
    functions.ztell_file = TellMemory;
    functions.zseek_file = SeekMemory;
    functions.zclose_file = CloseMemory;
    functions.zerror_file = ErrorMemory;
    // minizip keeps this pointer, so the file must outlive the open archive.
    functions.opaque = &file;
    return functions;
}

// Stamps entries with the local time, so packing the same bytes later can give a different
// archive.
zip_fileinfo DatedNow() {
    zip_fileinfo info{};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    // std::tm counts years from 1900 and minizip takes the full year: 124 becomes 2024. Months
    // start at 0 in both.
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return info;
}

bool WriteEntry(zipFile zip, const Bytes& bytes, const std::string& entryName, int level) {
    zip_fileinfo info = DatedNow();
    // The negative window size asks for raw deflate data without a zlib header, as zip entries
    // need. A negative level is clamped to 0, no compression, whereas GZipCompress reads it as
    // zlib's default.
    if (zipOpenNewFileInZip4(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             std::clamp(level, 0, 9), 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                             nullptr, 0, 0, kUtf8NameFlag) != ZIP_OK) {
        return false;
    }
    bool ok = true;
    for (std::size_t offset = 0; ok && offset < bytes.size(); offset += kPiece) {
        unsigned count = static_cast<unsigned>(std::min(kPiece, bytes.size() - offset));
        ok = zipWriteInFileInZip(zip, bytes.data() + offset, count) == ZIP_OK;
    }
    // The close call stands first so that the entry is closed even after a failed write.
    return zipCloseFileInZip(zip) == ZIP_OK && ok;
}

std::optional<Bytes> ReadCurrentEntry(unzFile unzip) {
    if (unzOpenCurrentFile(unzip) != UNZ_OK) {
        return std::nullopt;
    }
    Bytes content;
    unsigned char buffer[kPiece];
    int count = 0;
    // A positive count is data, 0 the end of the entry and a negative value an error, which is
    // tested after the close.
    while ((count = unzReadCurrentFile(unzip, buffer, sizeof(buffer))) > 0) {
        content.insert(content.end(), buffer, buffer + count);
    }
    // Closing a fully read entry compares its CRC, so altered content is found here.
    if (unzCloseCurrentFile(unzip) != UNZ_OK || count < 0) {
        return std::nullopt;
    }
    return content;
}

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

std::optional<Bytes> ZipHelper::ZipCompress(const Bytes& bytes, const std::string& entryName, int level) {
    MemoryFile file;
    zlib_filefunc_def functions = MemoryFunctions(file);
    zipFile zip = zipOpen2("memory", APPEND_STATUS_CREATE, nullptr, &functions);
    if (zip == nullptr) {
        return std::nullopt;
    }
    bool ok = WriteEntry(zip, bytes, entryName, level);
    // zipClose writes the central directory and frees the handle, so it runs even when the entry
    // failed, and before the data is moved out.
    if (zipClose(zip, nullptr) != ZIP_OK || !ok) {
        return std::nullopt;
    }
    return std::move(file.data);
}

std::optional<Bytes> ZipHelper::ZipDecompress(const Bytes& bytes, std::string* error) {
    MemoryFile file{bytes, 0};
    zlib_filefunc_def functions = MemoryFunctions(file);
    unzFile unzip = unzOpen2("memory", &functions);
    if (unzip == nullptr) {
        SetError(error, "not a zip archive");
        return std::nullopt;
    }
    std::optional<Bytes> content;
    std::string reason = "no entry with a name";
    // Only the first entry with a name is unpacked; later ones are ignored, even when that one is
    // damaged. If the loop finds none, the initial reason stands.
    for (int status = unzGoToFirstFile(unzip); status == UNZ_OK; status = unzGoToNextFile(unzip)) {
        char name[512];
        unz_file_info info{};
        if (unzGetCurrentFileInfo(unzip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) {
            reason = "damaged entry";
            break;
        }
        // Only the first character matters, so a name longer than the buffer still counts.
        if (name[0] != '\0') {
            content = ReadCurrentEntry(unzip);
            if (!content) {
                reason = "damaged entry";
            }
            break;
        }
    }
    unzClose(unzip);
    if (!content) {
        SetError(error, reason);
    }
    return content;
}

Bytes ZipHelper::GZipCompress(const Bytes& bytes, int level) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, level < 0 ? Z_DEFAULT_COMPRESSION : std::min(level, 9), Z_DEFLATED, MAX_WBITS + 16,
                 DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can complete the
    // stream; the surplus is cut off afterwards.
    Bytes output(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

std::unique_ptr<std::istream> ZipHelper::GZipCompress(std::istream& stream, int level) {
    // Reads from the stream's current position to its end and holds it all in memory.
    Bytes remaining((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    Bytes packed = GZipCompress(remaining, level);
    return std::make_unique<std::istringstream>(ToText(packed), std::ios::binary);
}

std::optional<Bytes> ZipHelper::GZipDecompress(const Bytes& bytes, std::string* error) {
    z_stream stream{};
    // With the added 16 only gzip data is accepted; a plain zlib stream fails.
    if (inflateInit2(&stream, MAX_WBITS + 16) != Z_OK) {
        SetError(error, "inflate failed to start");
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    Bytes output;
    unsigned char buffer[kPiece * 4];
    int status = Z_OK;
    // Each round appends what inflate produced, at most 16384 bytes. Cut-off or empty input ends
    // in Z_BUF_ERROR once no progress is possible, and bytes after the first complete gzip member
    // are ignored.
    while (status == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        output.insert(output.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;
        }
    }
    // zlib sets no message for a merely truncated stream, hence the general text.
    std::string reason = stream.msg != nullptr ? stream.msg : "truncated or damaged gzip stream";
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        SetError(error, reason);
        return std::nullopt;
    }
    return output;
}

}  // namespace KavoFramWork

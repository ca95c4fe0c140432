/*
 * Packs and unpacks zip archives in memory by giving minizip file callbacks that work on a byte
 * vector. MemoryFunctions binds the callbacks to one MemoryStream, which points to the vector and
 * holds the current position. Read walks the entries and unpacks them through ReadCurrent, while
 * Write adds them one after another. The stream and its vector must outlive the zip handle,
 * because the callbacks reach them through raw pointers.
 */
#include "engine/assets/ZipArchive.h"

#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

// A growable byte buffer seen by minizip as a file.
struct MemoryStream {
    std::vector<std::uint8_t>* bytes;
    std::uint64_t position = 0;
};

// The opaque pointer is the MemoryStream set in MemoryFunctions; returning it makes it the stream
// argument of the other callbacks. The file name is ignored, so "memory" is only a label.
voidpf ZCALLBACK Open(voidpf opaque, const void*, int) {
    return opaque;
}

uLong ZCALLBACK ReadBytes(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* memory = static_cast<MemoryStream*>(stream);
    // A position past the end is first capped to the size, so the unsigned subtraction gives 0
    // instead of wrapping. With 10 bytes and position 8, a request for 4 returns 2.
    std::uint64_t available =
        memory->bytes->size() - std::min<std::uint64_t>(memory->position, memory->bytes->size());
    uLong count = static_cast<uLong>(std::min<std::uint64_t>(size, available));
    if (count > 0) {
        std::memcpy(buffer, memory->bytes->data() + memory->position, count);
    }
    memory->position += count;
    return count;
}

uLong ZCALLBACK WriteBytes(voidpf, voidpf stream, const void* buffer, uLong size) {
    auto* memory = static_cast<MemoryStream*>(stream);
    // Grows the vector only when the write passes its end. A write further back overwrites in
    // place, which minizip needs when it returns to an entry's header to fill in the CRC and
    // sizes.
    if (memory->position + size > memory->bytes->size()) {
        memory->bytes->resize(memory->position + size);
    }
    std::memcpy(memory->bytes->data() + memory->position, buffer, size);
    memory->position += size;
    return size;
}

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) {
    return static_cast<MemoryStream*>(stream)->position;
}

long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* memory = static_cast<MemoryStream*>(stream);
    std::uint64_t base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? memory->position
                         : origin == ZLIB_FILEFUNC_SEEK_END ? memory->bytes->size()
                                                            : 0;
    if (base + offset > memory->bytes->size() && origin != ZLIB_FILEFUNC_SEEK_SET) {
        return -1;
    }
    memory->position = base + offset;
    return 0;
}

int ZCALLBACK Close(voidpf, voidpf) {
    return 0;
}

int ZCALLBACK TestError(voidpf, voidpf) {
    return 0;
}

zlib_filefunc64_def MemoryFunctions(MemoryStream& stream) {
    return zlib_filefunc64_def{Open, ReadBytes, WriteBytes, Tell, Seek, Close, TestError, &stream};
}

bool ReadCurrent(unzFile zip, std::uint64_t size, std::vector<std::uint8_t>& bytes) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    // minizip compares the CRC only once the whole entry has been read, so the close has to come
    // after both reads.
    int read = size > 0 ? unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(size)) : 0;
    std::uint8_t extra = 0;
    bool atEnd = unzReadCurrentFile(zip, &extra, 1) == 0;  // more data than declared is damage
    bool checked = unzCloseCurrentFile(zip) == UNZ_OK;     // also checks the CRC
    return read == static_cast<int>(size) && atEnd && checked;
}

}  // namespace

bool ZipArchive::Read(const std::vector<std::uint8_t>& archive, Entries& entries, std::string& error) {
    // minizip sees a writable stream; reading never writes to it.
    MemoryStream stream{const_cast<std::vector<std::uint8_t>*>(&archive)};
    zlib_filefunc64_def functions = MemoryFunctions(stream);
    unzFile zip = unzOpen2_64("memory", &functions);
    if (zip == nullptr) {
        error = "not a zip archive";
        return false;
    }
    std::uint64_t total = 0;
    int status = unzGoToFirstFile(zip);
    for (; status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024] = {};
        // One byte is held back so that a name filling the buffer still ends in a zero.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
            error = "a damaged entry";
            break;
        }
        std::string entryName(name);
        if (entryName.empty() || entryName.back() == '/') {
            continue;  // a folder
        }
        total += info.uncompressed_size;
        if (total > kMaxUnpackedBytes) {
            error = "the archive unpacks to more than " + std::to_string(kMaxUnpackedBytes) + " bytes";
            break;
        }
        // The map slot is made before unpacking, so after a failure entries still holds the
        // earlier files and the damaged one. A repeated name replaces the earlier contents.
        if (!ReadCurrent(zip, info.uncompressed_size, entries[entryName])) {
            error = "the entry '" + entryName + "' is damaged";
            break;
        }
    }
    // The loop also ends when stepping to the next entry fails, and any status but the end of the
    // list is then damage. The result depends on error being empty, so the caller must pass it in
    // empty.
    if (error.empty() && status != UNZ_END_OF_LIST_OF_FILE) {
        error = "a damaged archive";
    }
    unzClose(zip);
    return error.empty();
}

bool ZipArchive::Write(const Entries& entries, std::vector<std::uint8_t>& archive, std::string& error) {
    archive.clear();
    MemoryStream stream{&archive};
    zlib_filefunc64_def functions = MemoryFunctions(stream);
    zipFile zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &functions);
    if (zip == nullptr) {
        error = "cannot start an archive";
        return false;
    }
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        bool ok = zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, bytes.size() >= 0xffffffffu) == ZIP_OK &&
                  zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
                  zipCloseFileInZip(zip) == ZIP_OK;
        if (!ok) {
            error = "cannot write the entry '" + name + "'";
            zipClose(zip, nullptr);
            return false;
        }
    }
    // zipClose writes the central directory, without which the archive cannot be read, so its
    // status decides the result too.
    if (zipClose(zip, nullptr) != ZIP_OK) {
        error = "cannot finish the archive";
        return false;
    }
    return true;
}

}  // namespace Engine

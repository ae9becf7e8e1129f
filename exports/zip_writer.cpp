/*
 * Writes zip records into two growing strings. Add puts a header and the file's bytes into data_
 * and the matching record into directory_; Finish joins them and appends the end record. Offsets
 * are positions in data_, so it has to stand first in the archive and only grow at its end. Finish
 * changes neither string, so it can be called again after further files.
 */
#include "exports/zip_writer.h"

#include <array>

namespace transport {

namespace {

constexpr uint16_t StoredMethod = 0;
constexpr uint16_t Utf8Names = 1u << 11;
constexpr uint16_t Version = 20;  // 2.0: what a stored file in a folder needs
// 1980-01-01 00:00:00, the first moment zip can write.
constexpr uint16_t DosTime = 0;
// Years since 1980, month and day: 0, 1 and 1 pack to 33.
constexpr uint16_t DosDate = (0 << 9) | (1 << 5) | 1;

// Entry n is the checksum step for the byte n, worked out bit by bit; the table is built once, at
// the first call.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Low byte first on every machine: 0x0314 goes out as 14 03. Higher bits are dropped.
void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

// Starting from all ones makes leading zero bytes count; empty input gives 0.
uint32_t Crc32(std::string_view bytes) {
    const auto& table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void ZipWriter::Add(std::string_view name, std::string_view bytes) {
    const uint32_t crc = Crc32(bytes);
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    // Taken before the header is appended. After a first file with a 10-byte name and 100 bytes,
    // the next offset is 30 + 10 + 100 = 140.
    const uint32_t offset = static_cast<uint32_t>(data_.size());
    // The local header.
    Put32(data_, 0x04034b50);
    Put16(data_, Version);
    Put16(data_, Utf8Names);
    Put16(data_, StoredMethod);
    Put16(data_, DosTime);
    Put16(data_, DosDate);
    Put32(data_, crc);
    Put32(data_, size);  // compressed
    Put32(data_, size);  // uncompressed
    Put16(data_, static_cast<uint32_t>(name.size()));
    Put16(data_, 0);  // no extra field
    data_ += name;
    data_ += bytes;
    // Its record in the central directory.
    Put32(directory_, 0x02014b50);
    Put16(directory_, (3u << 8) | Version);  // made on Unix
    Put16(directory_, Version);
    Put16(directory_, Utf8Names);
    Put16(directory_, StoredMethod);
    Put16(directory_, DosTime);
    Put16(directory_, DosDate);
    Put32(directory_, crc);
    Put32(directory_, size);
    Put32(directory_, size);
    Put16(directory_, static_cast<uint32_t>(name.size()));
    Put16(directory_, 0);  // extra field
    Put16(directory_, 0);  // comment
    Put16(directory_, 0);  // disk
    Put16(directory_, 0);  // internal attributes
    // The mode sits in the upper half, where readers look because the record says it was made on
    // Unix.
    Put32(directory_, 0100644u << 16);  // external: a regular file, rw-r--r--
    Put32(directory_, offset);
    directory_ += name;
    ++entries_;
}

std::string ZipWriter::Finish() const {
    std::string out = data_ + directory_;
    Put32(out, 0x06054b50);
    Put16(out, 0);  // this disk
    Put16(out, 0);  // the directory's disk
    Put16(out, static_cast<uint32_t>(entries_));
    // The count for this disk and for the whole archive are equal, as there is one disk.
    Put16(out, static_cast<uint32_t>(entries_));
    Put32(out, static_cast<uint32_t>(directory_.size()));
    // The directory begins where data_ ends.
    Put32(out, static_cast<uint32_t>(data_.size()));
    Put16(out, 0);  // no comment
    return out;
}

}  // namespace transport

// A zip archive made in memory: every entry stored as it is (no compression), with its CRC-32,
// its name in UTF-8 (flag bit 11) and one fixed time, so that the same files make the same
// archive. Enough for a package of a page and a few problem files; the archive is written to
// its file whole by the caller (NewFile).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace transport {

// The CRC-32 of zip (the polynomial 0xEDB88320, reflected), as zip and PNG compute it.
uint32_t Crc32(std::string_view bytes);

class ZipWriter {
public:
    // Appends a file (name: its path in the archive, '/' between folders).
    void Add(std::string_view name, std::string_view bytes);
    // The whole archive: the entries, the central directory and its end record.
    std::string Finish() const;
    int Entries() const { return entries_; }

private:
    std::string data_;       // the local headers and the files
    std::string directory_;  // the central directory's records
    int entries_ = 0;
};

}  // namespace transport

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The byte layout of a stored ZIP archive whose members are known before the first byte is
// sent: every header, offset and the total length follow from the names and sizes alone, and
// only the CRC-32 of each file, computed while it is sent, goes into its data descriptor and
// the central directory after it. ZIP64 records appear exactly where a size, an offset or the
// number of members needs them. Pure; any thread.
namespace tolvane::detail {

struct ZipMember {
  std::string name;        // path inside the archive, '/'-separated, valid UTF-8; a folder
                           // ends in '/'
  std::uint64_t size = 0;  // bytes of file data; 0 for a folder
  std::int64_t mtime = 0;  // modification time, seconds since the epoch (UTC)
  bool folder = false;
};

class ZipLayout {
 public:
  // Lays the members out in the given order. Throws std::invalid_argument on an empty name,
  // a name over 65,535 bytes, or a folder whose name does not end in '/' (or a file's that does).
  explicit ZipLayout(std::vector<ZipMember> members);

  const std::vector<ZipMember>& members() const { return members_; }
  // The whole archive's length in bytes, as Content-Length gives it.
  std::uint64_t total_size() const { return total_size_; }

  // The local header of member i, to be followed by its data.
  std::string local_header(std::size_t i) const;
  // What follows member i's data: its data descriptor (empty for a folder, which has none).
  std::string data_descriptor(std::size_t i, std::uint32_t crc) const;
  // Member i's record in the central directory, which follows the last member's data.
  std::string central_record(std::size_t i, std::uint32_t crc) const;
  // The end records after the last central record (ZIP64 ones first where needed).
  std::string end_records() const;

  // Whether member i's local header carries ZIP64 sizes (and so its descriptor 8-byte ones).
  bool zip64_sizes(std::size_t i) const;

 private:
  std::vector<ZipMember> members_;
  std::vector<std::uint64_t> offsets_;    // of each local header
  std::vector<std::uint32_t> dos_times_;  // DOS date << 16 | DOS time, local time
  std::uint64_t directory_offset_ = 0;
  std::uint64_t directory_size_ = 0;
  std::uint64_t total_size_ = 0;
};

}  // namespace tolvane::detail

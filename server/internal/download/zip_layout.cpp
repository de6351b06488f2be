/*
 * Fixes every offset and length of a ZIP archive up front, then builds its header bytes piece by
 * piece. The constructor checks the members and records each one's offset and DOS time, the
 * central directory's place and size, and the total; the methods that build bytes only read that
 * state, so calling them again with the same arguments gives the same bytes. The size helpers and
 * the code that writes the fields apply the same tests separately. A field changed on one side
 * must change on the other, or the offsets and the announced total no longer match the bytes.
 */
#include "server/internal/download/zip_layout.h"

#include <ctime>
#include <stdexcept>
#include <utility>

namespace tolvane::detail {

namespace {

constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;
constexpr std::uint32_t DESCRIPTOR_SIGNATURE = 0x08074b50;
constexpr std::uint32_t CENTRAL_SIGNATURE = 0x02014b50;
constexpr std::uint32_t END64_SIGNATURE = 0x06064b50;
constexpr std::uint32_t LOCATOR_SIGNATURE = 0x07064b50;
constexpr std::uint32_t END_SIGNATURE = 0x06054b50;

constexpr std::size_t LOCAL_FIXED = 30;
constexpr std::size_t CENTRAL_FIXED = 46;
constexpr std::size_t END64_SIZE = 56;
constexpr std::size_t LOCATOR_SIZE = 20;
constexpr std::size_t END_SIZE = 22;
// The extended timestamp field (0x5455) with the modification time only, as UTC seconds:
// 4 bytes of tag and length, a flags byte, 4 bytes of time.
constexpr std::size_t TIME_FIELD = 9;

constexpr std::uint32_t MAX32 = 0xFFFFFFFF;
constexpr std::uint16_t MAX16 = 0xFFFF;
// Bit 3: CRC-32 in a data descriptor after the data; bit 11: names in UTF-8.
constexpr std::uint16_t FLAG_DESCRIPTOR = 1u << 3;
constexpr std::uint16_t FLAG_UTF8 = 1u << 11;
// Made by Unix (so that the mode bits in the external attributes count), format 4.5.
constexpr std::uint16_t MADE_BY = (3u << 8) | 45;
constexpr std::uint16_t NEEDS_BASIC = 20;
constexpr std::uint16_t NEEDS_ZIP64 = 45;
constexpr std::uint32_t FILE_ATTRIBUTES = 0100644u << 16;
constexpr std::uint32_t FOLDER_ATTRIBUTES = (040755u << 16) | 0x10;  // 0x10: MS-DOS folder

// Low byte first, as ZIP stores its numbers; the shifts make the result independent of the host's
// byte order.
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::uint32_t low32(std::uint64_t v) { return static_cast<std::uint32_t>(v); }

// The limit itself counts as too large: 0xFFFFFFFF in a 32-bit slot means "look in the ZIP64
// field", so 4,294,967,294 is the largest value written directly.
bool needs64(std::uint64_t v) { return v >= MAX32; }

// The MS-DOS date and time of a moment in local time, as archivers show it; before 1980
// (the format's epoch) gives 1980-01-01 00:00.
std::uint32_t dos_time(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (::localtime_r(&t, &local) == nullptr || local.tm_year < 80)
    return (1u << 5 | 1u) << 16;                 // 1980-01-01
  if (local.tm_year > 207) local.tm_year = 207;  // the last year the 7 bits hold: 2107
  // 1994-11-06 08:49:37 local time gives the date 14<<9 | 11<<5 | 6 = 0x1D66 and the time 8<<11 |
  // 49<<5 | 18 = 0x4632. Seconds are halved to fit 5 bits, so 37 reads back as 36.
  const auto date = static_cast<std::uint32_t>(((local.tm_year - 80) << 9) |
                                               ((local.tm_mon + 1) << 5) | local.tm_mday);
  const auto time =
      static_cast<std::uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return date << 16 | time;
}

// A time before 1970 or past 32 bits gets no field, leaving the DOS time alone. The size helpers
// and put_time_field both ask here, so the counted and the written bytes agree.
bool has_time_field(const ZipMember& m) { return m.mtime >= 0 && m.mtime <= MAX32; }

void put_time_field(std::string& out, const ZipMember& m) {
  if (!has_time_field(m)) return;
  put16(out, 0x5455);
  put16(out, 5);
  out += static_cast<char>(1);  // the modification time is present
  put32(out, low32(static_cast<std::uint64_t>(m.mtime)));
}

std::size_t local_extra_size(const ZipMember& m) {
  // 20 is 4 bytes of tag and length plus two 8-byte sizes.
  return (needs64(m.size) ? 20 : 0) + (has_time_field(m) ? TIME_FIELD : 0);
}

std::size_t central_extra_size(const ZipMember& m, std::uint64_t offset) {
  // Unlike the local header, this also depends on where the member starts: a small file at offset
  // 5 GiB needs 8 bytes of offset, so 4 + 8 = 12 before the time field.
  const std::size_t fields = (needs64(m.size) ? 16 : 0) + (needs64(offset) ? 8 : 0);
  return (fields > 0 ? 4 + fields : 0) + (has_time_field(m) ? TIME_FIELD : 0);
}

std::size_t descriptor_size(const ZipMember& m) {
  // Signature and CRC take 8 bytes, then come two sizes of 4 or 8 bytes each: 16 or 24.
  if (m.folder) return 0;
  return needs64(m.size) ? 24 : 16;
}

}  // namespace

ZipLayout::ZipLayout(std::vector<ZipMember> members) : members_(std::move(members)) {
  offsets_.reserve(members_.size());
  dos_times_.reserve(members_.size());
  std::uint64_t at = 0;
  for (const ZipMember& m : members_) {
    // The name's length has a 16-bit slot in both headers. The empty case must be ruled out before
    // back() is called below.
    if (m.name.empty() || m.name.size() > MAX16)
      throw std::invalid_argument("archive member name empty or too long");
    if (m.folder != (m.name.back() == '/'))
      throw std::invalid_argument("archive folder names end in '/', file names do not");
    if (m.folder && m.size != 0) throw std::invalid_argument("archive folder with data");
    offsets_.push_back(at);
    // Converted once and kept, so the local header and the central record carry the same time even
    // if the process's time zone changes between them.
    dos_times_.push_back(dos_time(m.mtime));
    // For a 10-byte file "a.txt" with a time field this adds 30 + 5 + 9 + 10 + 16 = 70. Alone in
    // the archive, its central record takes 46 + 5 + 9 = 60 and the end record 22, 152 in total.
    at += LOCAL_FIXED + m.name.size() + local_extra_size(m) + m.size + descriptor_size(m);
  }
  directory_offset_ = at;
  for (std::size_t i = 0; i < members_.size(); ++i)
    directory_size_ +=
        CENTRAL_FIXED + members_[i].name.size() + central_extra_size(members_[i], offsets_[i]);
  total_size_ = directory_offset_ + directory_size_ + END_SIZE;
  // Must stay the same condition as in end_records, which writes these two records.
  if (members_.size() >= MAX16 || needs64(directory_offset_) || needs64(directory_size_))
    total_size_ += END64_SIZE + LOCATOR_SIZE;
}

bool ZipLayout::zip64_sizes(std::size_t i) const { return needs64(members_.at(i).size); }

std::string ZipLayout::local_header(std::size_t i) const {
  // at() throws std::out_of_range for a bad index, before the unchecked dos_times_[i] below is
  // reached.
  const ZipMember& m = members_.at(i);
  const bool big = needs64(m.size);
  std::string out;
  out.reserve(LOCAL_FIXED + m.name.size() + local_extra_size(m));
  put32(out, LOCAL_SIGNATURE);
  put16(out, big ? NEEDS_ZIP64 : NEEDS_BASIC);
  put16(out, m.folder ? FLAG_UTF8 : FLAG_UTF8 | FLAG_DESCRIPTOR);
  put16(out, 0);  // stored
  put16(out, static_cast<std::uint16_t>(dos_times_[i] & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(dos_times_[i] >> 16));
  put32(out, 0);  // CRC-32: in the data descriptor
  // The sizes are known, so they stand here too: a reader that walks the local headers
  // without the central directory can still find where each member ends.
  put32(out, big ? MAX32 : low32(m.size));
  put32(out, big ? MAX32 : low32(m.size));
  put16(out, static_cast<std::uint16_t>(m.name.size()));
  put16(out, static_cast<std::uint16_t>(local_extra_size(m)));
  out += m.name;
  if (big) {
    put16(out, 0x0001);
    put16(out, 16);
    // Uncompressed size, then compressed size; they are equal because the data is stored as it is.
    put64(out, m.size);
    put64(out, m.size);
  }
  put_time_field(out, m);
  return out;
}

std::string ZipLayout::data_descriptor(std::size_t i, std::uint32_t crc) const {
  const ZipMember& m = members_.at(i);
  std::string out;
  if (m.folder) return out;
  put32(out, DESCRIPTOR_SIGNATURE);
  put32(out, crc);
  if (needs64(m.size)) {
    put64(out, m.size);
    put64(out, m.size);
  } else {
    put32(out, low32(m.size));
    put32(out, low32(m.size));
  }
  return out;
}

std::string ZipLayout::central_record(std::size_t i, std::uint32_t crc) const {
  const ZipMember& m = members_.at(i);
  const std::uint64_t offset = offsets_[i];
  const bool big = needs64(m.size);
  const bool far = needs64(offset);
  std::string out;
  out.reserve(CENTRAL_FIXED + m.name.size() + central_extra_size(m, offset));
  put32(out, CENTRAL_SIGNATURE);
  put16(out, MADE_BY);
  put16(out, big || far ? NEEDS_ZIP64 : NEEDS_BASIC);
  put16(out, m.folder ? FLAG_UTF8 : FLAG_UTF8 | FLAG_DESCRIPTOR);
  put16(out, 0);
  put16(out, static_cast<std::uint16_t>(dos_times_[i] & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(dos_times_[i] >> 16));
  // A folder's `crc` argument is ignored. For a file it must be the value given to
  // data_descriptor, since readers check the data against this record.
  put32(out, m.folder ? 0 : crc);
  put32(out, big ? MAX32 : low32(m.size));
  put32(out, big ? MAX32 : low32(m.size));
  put16(out, static_cast<std::uint16_t>(m.name.size()));
  put16(out, static_cast<std::uint16_t>(central_extra_size(m, offset)));
  put16(out, 0);  // comment
  put16(out, 0);  // disk
  put16(out, 0);  // internal attributes
  put32(out, m.folder ? FOLDER_ATTRIBUTES : FILE_ATTRIBUTES);
  put32(out, far ? MAX32 : low32(offset));
  out += m.name;
  if (big || far) {
    // Only the fields whose 32-bit slot holds 0xFFFFFFFF, in this order.
    put16(out, 0x0001);
    // 16, 8 or 24 bytes follow, depending on which of the sizes and the offset overflow.
    put16(out, static_cast<std::uint16_t>((big ? 16 : 0) + (far ? 8 : 0)));
    if (big) {
      put64(out, m.size);
      put64(out, m.size);
    }
    if (far) put64(out, offset);
  }
  put_time_field(out, m);
  return out;
}

std::string ZipLayout::end_records() const {
  const std::uint64_t count = members_.size();
  const bool zip64 = count >= MAX16 || needs64(directory_offset_) || needs64(directory_size_);
  std::string out;
  if (zip64) {
    const std::uint64_t end64_offset = directory_offset_ + directory_size_;
    put32(out, END64_SIGNATURE);
    // 56 - 12 = 44: the 4-byte signature and this 8-byte field are not counted.
    put64(out, END64_SIZE - 12);  // the record's size after this field
    put16(out, MADE_BY);
    put16(out, NEEDS_ZIP64);
    put32(out, 0);  // this disk
    put32(out, 0);  // the directory's disk
    put64(out, count);
    put64(out, count);
    put64(out, directory_size_);
    put64(out, directory_offset_);
    put32(out, LOCATOR_SIGNATURE);
    put32(out, 0);
    // The locator points back at the ZIP64 end record, which starts right where the central
    // directory ends.
    put64(out, end64_offset);
    put32(out, 1);  // disks in all
  }
  put32(out, END_SIGNATURE);
  put16(out, 0);
  put16(out, 0);
  // Each slot overflows on its own: an archive that is ZIP64 only for its directory offset still
  // shows its real member count here.
  put16(out, zip64 && count >= MAX16 ? MAX16 : static_cast<std::uint16_t>(count));
  put16(out, zip64 && count >= MAX16 ? MAX16 : static_cast<std::uint16_t>(count));
  put32(out, needs64(directory_size_) ? MAX32 : low32(directory_size_));
  put32(out, needs64(directory_offset_) ? MAX32 : low32(directory_offset_));
  put16(out, 0);  // comment
  return out;
}

}  // namespace tolvane::detail

#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/internal/upload/delimiter_search.h"

// A streaming multipart/form-data reader (RFC 7578, RFC 2046 section 5.1) for the upload
// route. Push-style: the caller feeds the body in reads of any size, the reader hands each
// part's data to a handler as views into the fed bytes, so memory stays bounded whatever the
// body holds. One reader per request, used from one thread.
namespace tolvane {

// What a part's header block says of it.
struct PartInfo {
  std::string name;  // the "name" parameter of Content-Disposition; "" when absent
  // The file name as sent, raw bytes to pass through reduce_file_name: nullopt when the
  // part has none (a plain field), "" for filename="". filename*= (RFC 5987, UTF-8 or
  // ISO-8859-1) is preferred when present and well-formed; in filename= the escapes %22, %0D
  // and %0A that browsers write for '"', CR and LF are decoded (no other "%", so "%41" stays),
  // and so are \" and \\ inside quotes.
  std::optional<std::string> filename;
  std::string content_type;  // the part's Content-Type value; "" when absent
};

// A malformed body: the upload answers 400.
class MultipartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MultipartReader {
 public:
  // Largest header block of one part, its CRLFs included.
  static constexpr std::size_t MAX_HEADER_BYTES = 16 * 1024;
  // Most transport padding (spaces and tabs) accepted after a boundary.
  static constexpr std::size_t MAX_PADDING_BYTES = 256;

  // Receives the parts in body order. Views handed over are valid only during the call. A
  // part's data comes in one or more on_part_data calls (never empty) and is followed by
  // on_part_end once the next boundary line has been read, all only when on_part_begin
  // returned true. An exception thrown by the handler propagates out of feed.
  struct Handler {
    virtual ~Handler() = default;
    virtual bool on_part_begin(const PartInfo& part) = 0;  // true to receive this part's data
    virtual void on_part_data(std::string_view bytes) = 0;
    virtual void on_part_end() = 0;
  };

  // The boundary parameter of a multipart/form-data Content-Type (type, subtype and
  // parameter names in any case; the value quoted or not); nothing when the type is another
  // or the boundary is absent or invalid (RFC 2046: 1 to 70 of its characters, no space last).
  static std::optional<std::string> boundary_from_content_type(std::string_view content_type);

  // Throws std::invalid_argument unless boundary is valid as above.
  explicit MultipartReader(std::string boundary);
  MultipartReader(const MultipartReader&) = delete;
  MultipartReader& operator=(const MultipartReader&) = delete;

  // Reads the next bytes of the body. Throws MultipartError on a malformed body; after that,
  // or after the handler threw, the reader is failed and every later call throws
  // MultipartError. Bytes after the closing delimiter (the epilogue) are ignored.
  void feed(std::string_view bytes, Handler& handler);

  // The end of the body: throws MultipartError unless the closing delimiter was seen.
  void finish(Handler& handler);

  // The closing delimiter has been seen.
  bool complete() const;

  // Bytes held between feeds: at most the delimiter ("\r\n--" + boundary) less one while in
  // part data or the preamble, at most MAX_HEADER_BYTES while in a part's header block.
  std::size_t buffered_bytes() const;

 private:
  enum class State {
    Preamble,
    AfterDelimiter,
    AfterDash,
    AfterCr,
    Headers,
    Data,
    Epilogue,
    Failed
  };

  std::string_view scan(std::string_view bytes, Handler& handler);
  std::string_view after_delimiter(std::string_view bytes, Handler& handler);
  std::string_view read_headers(std::string_view bytes, Handler& handler);
  void end_part(Handler& handler);

  detail::DelimiterSearch search_;  // for "\r\n--" + boundary; CR only at its start
  State state_ = State::Preamble;
  std::string carry_;   // a tail of the last feed that begins the delimiter, shorter than it
  std::string header_;  // the part header block read so far
  std::size_t padding_ = 0;
  bool wanted_ = false;     // the current part's data goes to the handler
  bool part_open_ = false;  // a wanted part awaits on_part_end
};

}  // namespace tolvane

#include "server/internal/upload/multipart_reader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "server/internal/text/ascii_case.h"
#include "server/internal/text/utf8.h"

namespace tolvane {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

bool is_ows(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_ows(std::string_view s) {
  while (!s.empty() && is_ows(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_ows(s.back())) s.remove_suffix(1);
  return s;
}

// RFC 2046: boundary := 0*69<bchars> bcharsnospace, 1 to 70 characters.
bool is_valid_boundary(std::string_view b) {
  if (b.empty() || b.size() > 70 || b.back() == ' ') return false;
  return std::all_of(b.begin(), b.end(), [](char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return std::string_view("'()+_,-./:=? ").find(c) != std::string_view::npos;
  });
}

std::string make_delimiter(std::string boundary) {
  if (!is_valid_boundary(boundary))
    throw std::invalid_argument("MultipartReader: invalid boundary");
  return "\r\n--" + boundary;
}

struct Parameter {
  std::string name;  // lower case
  std::string value;
};

// The parameters after the first ";" of a header value: `; name=value; name="quoted"`.
// Inside quotes, with `escapes`, \" and \\ stand for " and \; any other backslash is kept,
// as old browsers sent Windows paths unescaped. Without `escapes` every backslash is literal.
// A parameter without "=" is skipped. Nothing on an unterminated quoted string.
std::optional<std::vector<Parameter>> parse_parameters(std::string_view s, bool escapes = true) {
  std::vector<Parameter> out;
  std::size_t i = s.find(';');
  while (i != std::string_view::npos && i < s.size()) {
    ++i;  // past ';'
    const std::size_t stop = s.find_first_of(";=", i);
    if (stop == std::string_view::npos || s[stop] == ';') {
      i = stop;
      continue;
    }
    Parameter p{lower(trim_ows(s.substr(i, stop - i))), {}};
    i = stop + 1;
    while (i < s.size() && is_ows(s[i])) ++i;
    if (i < s.size() && s[i] == '"') {
      for (++i;; ++i) {
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '"') break;
        if (escapes && s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\'))
          ++i;
        p.value += s[i];
      }
      i = s.find(';', i + 1);  // anything between the closing quote and ';' is ignored
    } else {
      const std::size_t end = std::min(s.find(';', i), s.size());
      p.value = std::string(trim_ows(s.substr(i, end - i)));
      i = end;
    }
    if (!p.name.empty()) out.push_back(std::move(p));
  }
  return out;
}

const Parameter* find_parameter(const std::vector<Parameter>& params, std::string_view name) {
  for (const auto& p : params)
    if (p.name == name) return &p;  // the first one counts
  return nullptr;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = ascii_lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes what browsers do to '"', CR and LF in names (WHATWG HTML, "multipart/form-data
// encoding algorithm"); every other "%" is literal, since browsers do not escape "%".
std::string decode_browser_escapes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '2' && s[i + 2] == '2') {
      out += '"';
      i += 2;
    } else if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '0' &&
               (ascii_lower(s[i + 2]) == 'd' || ascii_lower(s[i + 2]) == 'a')) {
      out += ascii_lower(s[i + 2]) == 'd' ? '\r' : '\n';
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// An RFC 5987 ext-value, charset'language'percent-encoded, as UTF-8; nothing when it is
// malformed or in a charset other than UTF-8 and ISO-8859-1.
std::optional<std::string> decode_ext_value(std::string_view s) {
  const auto q1 = s.find('\'');
  if (q1 == std::string_view::npos) return std::nullopt;
  const auto q2 = s.find('\'', q1 + 1);
  if (q2 == std::string_view::npos) return std::nullopt;
  const std::string_view charset = s.substr(0, q1);
  const bool latin1 = detail::ascii_iequals(charset, "iso-8859-1");
  if (!latin1 && !detail::ascii_iequals(charset, "utf-8")) return std::nullopt;
  std::string bytes;
  for (std::size_t i = q2 + 1; i < s.size(); ++i) {
    if (s[i] != '%') {
      bytes += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hex_value(s[i + 1]), lo = hex_value(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  if (!latin1) return bytes;
  std::string utf8;
  for (const char c : bytes) detail::append_utf8(utf8, static_cast<unsigned char>(c));
  return utf8;
}

PartInfo part_info(std::string_view disposition, std::string_view content_type) {
  PartInfo info;
  info.content_type = std::string(content_type);
  // Browsers send a backslash raw, so a name that ends in one reads as an escaped closing
  // quote ("a\"); read that way the value never ends, and the backslash is taken literally.
  auto params = parse_parameters(disposition);
  if (!params) params = parse_parameters(disposition, /*escapes=*/false);
  if (!params) throw MultipartError("multipart: unterminated quoted string in Content-Disposition");
  if (const Parameter* p = find_parameter(*params, "name"))
    info.name = decode_browser_escapes(p->value);
  if (const Parameter* p = find_parameter(*params, "filename*"))
    info.filename = decode_ext_value(p->value);
  if (!info.filename) {
    if (const Parameter* p = find_parameter(*params, "filename"))
      info.filename = decode_browser_escapes(p->value);
  }
  return info;
}

// The header block's lines, CRLF-separated, no empty line among them.
PartInfo parse_part_headers(std::string_view block) {
  std::string disposition, content_type;
  bool have_disposition = false, have_content_type = false;
  std::string* last = nullptr;  // the value that a folded line continues, when it counts
  bool first_line = true;
  while (!block.empty()) {
    const std::size_t eol = std::min(block.find("\r\n"), block.size());
    const std::string_view line = block.substr(0, eol);
    block.remove_prefix(std::min(eol + 2, block.size()));
    if (line.empty()) continue;
    if (is_ows(line.front())) {  // obsolete line folding (RFC 5322)
      if (first_line)
        throw MultipartError("multipart: part header block starts with a folded line");
      if (last) (*last += ' ') += trim_ows(line);
      continue;
    }
    first_line = false;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
      throw MultipartError("multipart: part header line without a colon");
    const std::string_view name = trim_ows(line.substr(0, colon));
    if (name.empty()) throw MultipartError("multipart: part header line without a name");
    const std::string_view value = trim_ows(line.substr(colon + 1));
    last = nullptr;
    if (detail::ascii_iequals(name, "content-disposition") && !have_disposition) {
      have_disposition = true;
      disposition = std::string(value);
      last = &disposition;
    } else if (detail::ascii_iequals(name, "content-type") && !have_content_type) {
      have_content_type = true;
      content_type = std::string(value);
      last = &content_type;
    }
  }
  return part_info(disposition, content_type);
}

}  // namespace

std::optional<std::string> MultipartReader::boundary_from_content_type(
    std::string_view content_type) {
  const std::string_view type = trim_ows(content_type.substr(0, content_type.find(';')));
  if (!detail::ascii_iequals(type, "multipart/form-data")) return std::nullopt;
  const auto params = parse_parameters(content_type);
  if (!params) return std::nullopt;
  const Parameter* p = find_parameter(*params, "boundary");
  if (!p || !is_valid_boundary(p->value)) return std::nullopt;
  return p->value;
}

MultipartReader::MultipartReader(std::string boundary)
    : search_(make_delimiter(std::move(boundary))),
      carry_("\r\n") {}  // the first delimiter may open the body without a CRLF before it

void MultipartReader::feed(std::string_view bytes, Handler& handler) {
  if (state_ == State::Failed) throw MultipartError("multipart: the reader failed earlier");
  try {
    while (!bytes.empty()) {
      switch (state_) {
        case State::Preamble:
        case State::Data:
          bytes = scan(bytes, handler);
          break;
        case State::AfterDelimiter:
        case State::AfterDash:
        case State::AfterCr:
          bytes = after_delimiter(bytes, handler);
          break;
        case State::Headers:
          bytes = read_headers(bytes, handler);
          break;
        case State::Epilogue:
          return;
        case State::Failed:
          throw MultipartError("multipart: the reader failed earlier");
      }
    }
  } catch (...) {
    state_ = State::Failed;
    throw;
  }
}

void MultipartReader::finish(Handler&) {
  switch (state_) {
    case State::Epilogue:
      return;
    case State::Headers:
      state_ = State::Failed;
      throw MultipartError("multipart: the body ended inside a part's header block");
    case State::Failed:
      throw MultipartError("multipart: the reader failed earlier");
    default:
      state_ = State::Failed;
      throw MultipartError("multipart: the body ended before the closing boundary");
  }
}

bool MultipartReader::complete() const { return state_ == State::Epilogue; }

std::size_t MultipartReader::buffered_bytes() const { return carry_.size() + header_.size(); }

// Preamble or part data: looks for the next delimiter, handing what lies before it to the
// handler (for a wanted part), and keeps back only a tail that may begin a delimiter.
std::string_view MultipartReader::scan(std::string_view bytes, Handler& handler) {
  const bool emit = state_ == State::Data && wanted_;
  const std::string& delimiter = search_.needle();

  // A delimiter begun in the last feed: does it go on here?
  if (!carry_.empty()) {
    const std::string_view rest = std::string_view(delimiter).substr(carry_.size());
    const std::size_t n = std::min(rest.size(), bytes.size());
    if (bytes.substr(0, n) == rest.substr(0, n)) {
      if (n < rest.size()) {
        carry_.append(bytes);
        return {};
      }
      carry_.clear();
      state_ = State::AfterDelimiter;
      return bytes.substr(n);
    }
    // Not a delimiter, and none starts later inside the carry, since CR opens the delimiter
    // and occurs nowhere else in it: the carry is plain data.
    if (emit) handler.on_part_data(carry_);
    carry_.clear();
  }

  if (const std::size_t pos = search_.find(bytes); pos != std::string_view::npos) {
    if (emit && pos > 0) handler.on_part_data(bytes.substr(0, pos));
    state_ = State::AfterDelimiter;
    return bytes.substr(pos + delimiter.size());
  }

  // No whole delimiter. A tail that begins one starts at the last CR of the final
  // delimiter-length bytes, or nowhere.
  std::size_t keep = 0;
  const std::size_t window = std::min(bytes.size(), delimiter.size() - 1);
  const auto cr = bytes.substr(bytes.size() - window).rfind('\r');
  if (cr != std::string_view::npos) {
    const std::string_view tail = bytes.substr(bytes.size() - window + cr);
    if (std::string_view(delimiter).starts_with(tail)) keep = tail.size();
  }
  if (emit && bytes.size() > keep) handler.on_part_data(bytes.substr(0, bytes.size() - keep));
  carry_.assign(bytes.substr(bytes.size() - keep));
  return {};
}

// After a delimiter: "--" closes the body; otherwise optional padding and CRLF open the next
// part's header block. Anything else is no boundary line.
std::string_view MultipartReader::after_delimiter(std::string_view bytes, Handler& handler) {
  while (!bytes.empty()) {
    const char c = bytes.front();
    bytes.remove_prefix(1);
    switch (state_) {
      case State::AfterDelimiter:
        if (c == '-') {
          state_ = State::AfterDash;
        } else if (c == '\r') {
          state_ = State::AfterCr;
        } else if (is_ows(c) && padding_ < MAX_PADDING_BYTES) {
          ++padding_;
        } else {
          throw MultipartError("multipart: unexpected bytes after a boundary");
        }
        break;
      case State::AfterDash:
        if (c != '-') throw MultipartError("multipart: unexpected bytes after a boundary");
        end_part(handler);
        state_ = State::Epilogue;
        return {};
      case State::AfterCr:
        if (c != '\n') throw MultipartError("multipart: unexpected bytes after a boundary");
        end_part(handler);
        state_ = State::Headers;
        header_ = "\r\n";  // so that an empty header block is found as CRLF CRLF too
        return bytes;
      default:
        throw std::logic_error("MultipartReader::after_delimiter in another state");
    }
  }
  return bytes;
}

void MultipartReader::end_part(Handler& handler) {
  padding_ = 0;
  if (part_open_) {
    part_open_ = false;
    handler.on_part_end();
  }
}

std::string_view MultipartReader::read_headers(std::string_view bytes, Handler& handler) {
  const auto begin_part = [&](std::string_view block) {
    const PartInfo info =
        parse_part_headers(block.size() >= 2 ? block.substr(2) : std::string_view{});
    header_.clear();
    state_ = State::Data;
    wanted_ = handler.on_part_begin(info);
    part_open_ = wanted_;
  };
  constexpr std::string_view BLOCK_END = "\r\n\r\n";
  const std::size_t old_size = header_.size();
  const std::size_t take = std::min(bytes.size(), MAX_HEADER_BYTES - old_size);
  // The end of the block is looked for where the bytes lie, first across the seam with what
  // came before, so that only the block is ever copied, never the file data after it.
  std::size_t end = std::string_view::npos;  // in `bytes`, just past the block's end
  if (const std::size_t seam = std::min<std::size_t>(old_size, BLOCK_END.size() - 1); seam > 0) {
    const std::string joined =
        header_.substr(old_size - seam) + std::string(bytes.substr(0, std::min(take, seam)));
    if (const std::size_t at = joined.find(BLOCK_END); at != std::string::npos)
      end = at + BLOCK_END.size() - seam;
  }
  if (end == std::string_view::npos) {
    if (const std::size_t at = bytes.substr(0, take).find(BLOCK_END); at != std::string_view::npos)
      end = at + BLOCK_END.size();
  }
  if (end == std::string_view::npos) {
    header_.append(bytes.substr(0, take));
    if (header_.size() >= MAX_HEADER_BYTES)
      throw MultipartError("multipart: a part's header block is too long");
    return bytes.substr(take);
  }
  if (old_size == 0) {
    begin_part(bytes.substr(0, end - BLOCK_END.size()));
  } else {
    header_.append(bytes.substr(0, end));
    begin_part(std::string_view(header_).substr(0, header_.size() - BLOCK_END.size()));
  }
  return bytes.substr(end);
}

}  // namespace tolvane

#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tolvane::test {

// A part as a multipart parser's handler saw it: the header values it was given, the data
// handed over, and whether its end was reported.
struct Part {
  std::string name;
  std::optional<std::string> filename;
  std::string content_type;
  std::string data;
  bool ended = false;
  bool operator==(const Part&) const = default;
};

// What reading one body gave: the parts, and the error text ("" when it was read whole).
struct Outcome {
  std::vector<Part> parts;
  std::string error;
  bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Part& p) {
  return os << "{name=" << p.name << " filename=" << (p.filename ? "'" + *p.filename + "'" : "none")
            << " type=" << p.content_type << " data=" << p.data.size() << "B ended=" << p.ended
            << "}";
}

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << "error='" << o.error << "' parts:";
  for (const auto& p : o.parts) os << " " << p;
  return os;
}

}  // namespace tolvane::test

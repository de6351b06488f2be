#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name under which an upload is saved: reduction of the phone's file name to a safe plain
// name, and the search for the first free candidate.
// All functions are pure and may be called from any thread.
namespace tolvane {

// Longest reduced name in bytes: 255 (the file name limit of Linux, and at most 255 UTF-16
// units on Windows) less 21 for the longest "_N" suffix of claim_free_name ("_" + 20 digits).
inline constexpr std::size_t MAX_REDUCED_NAME_BYTES = 255 - 21;

// Turns a phone's file name into a safe plain name for a file directly inside the received
// folder. May return "". The rule:
//  - Invalid UTF-8 is replaced, each maximal invalid subpart by one U+FFFD.
//  - Dropped: "/" and "\", C0 controls (NUL included), DEL, C1 controls, the characters
//    Windows forbids (< > : " | ? *), the line and paragraph separators U+2028, U+2029, and
//    every default-ignorable code point (U+200B..U+200F, U+00AD, U+FEFF, U+2060..U+206F,
//    variation selectors, tags...), which show nothing and would let a name look like
//    another; among them the bidi controls U+202A..U+202E, U+2066..U+2069, which can
//    disguise an extension. Every other character stays, so letters, digits, spaces,
//    punctuation and emoji of any script keep their names (an emoji sequence loses its
//    invisible joiners and selectors).
//  - Leading spaces, trailing spaces and trailing dots are stripped; "." and ".." become "".
//  - Longer than MAX_REDUCED_NAME_BYTES: the stem is cut at a character boundary and the
//    extension kept; an extension over 32 bytes is no real one, and the whole name is cut.
//  - A Windows device name (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0-9, LPT0-9, COM/LPT
//    with ¹ ² ³), in any letter case, alone or before a dot, with trailing spaces, gets a
//    leading "_": "con.txt" gives "_con.txt".
//  - A name that begins with ".tolvane-" (any letter case), the program's own hidden files in
//    the received folder, gets a leading "_" too, so no received file is ever taken for one.
// The result is valid UTF-8 of at most MAX_REDUCED_NAME_BYTES bytes, has no path separator,
// and reduce_file_name(result) == result.
std::string reduce_file_name(std::string_view raw);

struct NameParts {
  std::string stem;
  std::string extension;  // "" or from the last dot (included) to the end
};

// Stem and extension: the extension runs from the last dot to the end, provided some character
// other than a dot comes before that dot. "archive.tar.gz" gives "archive.tar" + ".gz",
// "README" gives "README" + "", ".env" gives ".env" + "".
NameParts split_name(std::string_view reduced);

// Candidate n of the free-name search: n == 0 gives stem + extension, the name itself; any
// other n gives stem + "_" + n in decimal + extension ("photo_2.jpg").
std::string candidate_name(const NameParts& parts, std::uint64_t n);

// Which candidate of `parts` the name `name` is: 0 for stem + extension itself, n for
// stem + "_" + n + extension (n >= 1 in decimal, no leading zeros), nothing for any other name.
std::optional<std::uint64_t> candidate_number(const NameParts& parts, std::string_view name);

// Walks the candidates of `reduced` in order (n = 0, 1, 2, ...) and calls try_claim(name) on
// each; try_claim returns true when it claimed the name (created it exclusively), false when
// the name is taken (EEXIST), and throws (std::system_error) on any other failure, which
// propagates. The empty name stands for the folder itself and is always taken (never passed
// to try_claim), so "" leads to "_1", "_2", ... Returns the claimed name.
// The first candidate is tried straight away, so a free name costs one claim whatever the
// folder holds. Only when it is taken is `read_taken` called, once: it returns the candidate
// numbers a read of the folder finds (sorted ascending, duplicates fine), and those are skipped
// without a try, so the next try is the first free candidate, and a name claimed by another
// upload since the read only moves the search on to the next. Without `read_taken` every
// candidate is tried in turn.
// Throws std::invalid_argument when `reduced` is not a result of reduce_file_name.
std::string claim_free_name(std::string_view reduced,
                            const std::function<bool(const std::string&)>& try_claim,
                            const std::function<std::vector<std::uint64_t>()>& read_taken = {});

}  // namespace tolvane

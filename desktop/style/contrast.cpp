#include "desktop/style/contrast.h"

#include <cstring>

#include "desktop/style/palette.h"

namespace tolvane {
namespace {

bool high_contrast_on = false;  // GUI thread only, set before the window is built

struct Shade {
  const char* colour;
  const char* high;
};

// The same hues, darker: muted text 5.6:1 on `inset` and 7.1:1 on `card`; borders and the
// thumb 3.7:1 on `inset`, 4.6:1 on `card`.
constexpr Shade SHADES[] = {
    {Palette::muted_text, "#5f574b"},
    {Palette::border, "#7a7264"},
};

}  // namespace

void set_high_contrast(bool on) { high_contrast_on = on; }

bool high_contrast() { return high_contrast_on; }

const char* shade(const char* colour) {
  if (!high_contrast_on) return colour;
  for (const Shade& s : SHADES)
    if (std::strcmp(s.colour, colour) == 0) return s.high;
  return colour;
}

}  // namespace tolvane

#pragma once

namespace tolvane {

// The window's palette: every colour the desktop window paints, by key, as "#rrggbb".
struct Palette {
  const char* bg = "#f0ece3";        // window, body and column backgrounds
  const char* bg2 = "#e8e3da";       // normal buttons, scrollbar trough, queue area
  const char* card = "#ffffff";      // card frames and bodies
  const char* card2 = "#faf8f3";     // card headers
  const char* nav = "#0d1b3e";       // navigation bar
  const char* nav2 = "#162d5e";      // builder buttons while pressed
  const char* nav_sub = "#8fa3c0";   // navigation subtitle, status while starting
  const char* gold = "#c8961c";      // separator, gold strip, accent strips
  const char* gold3 = "#fef9e7";     // log selection, odd queue rows, URL box
  const char* gold_bdr = "#d4a832";  // URL box border, licence rule
  const char* text = "#0f1e35";      // titles, button text, log text
  const char* sub = "#5a6a82";       // scrollbar arrows, hints, row labels
  const char* muted = "#9a9080";     // empty-state label, version line
  const char* border = "#d5cfc5";    // card borders and rules, scrollbar thumb
  const char* ok = "#16a34a";        // status dot once live
  const char* ok_l = "#f0fdf4";      // folder button background
  const char* ok_dk = "#14532d";     // folder button text
  const char* danger = "#dc2626";    // remove buttons; status dot when the server is down
  const char* blue = "#1e3a7a";      // accent buttons and strips, URL text
};

inline constexpr Palette C{};

// Colours outside the palette.
inline constexpr const char* WHITE = "#ffffff";
inline constexpr const char* STARTING_DOT = "#f59e0b";  // amber
inline constexpr const char* LIVE_TEXT = "#4ade80";     // light green on nav
inline constexpr const char* DOWN_TEXT = "#f87171";     // light red on nav
inline constexpr const char* LOG_BG = "#faf7f0";
inline constexpr const char* EVEN_ROW = "#fffef8";

}  // namespace tolvane

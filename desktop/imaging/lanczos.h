#pragma once

#include <QImage>

namespace tolvane {

// Scales src to exactly width x height, ignoring its aspect, with a separable Lanczos-3 filter.
// When shrinking, the kernel widens by the scale factor so that detail finer than the target
// grid is averaged away instead of aliasing. Colour is filtered premultiplied by alpha, so
// transparent pixels do not bleed into their neighbours. Returns Format_ARGB32.
// Throws std::invalid_argument for a null src or a non-positive size.
QImage lanczos_scale(const QImage& src, int width, int height);

}  // namespace tolvane

/*
 * Resamples an image in two one-dimensional passes, first along the rows, then down the columns.
 * The weights for both axes are computed up front, one set per output position, and reused for
 * every row or column. The first pass stores unrounded doubles in a buffer of source height and
 * target width; the second reads that buffer and rounds to bytes once, at the end.
 */
#include "desktop/imaging/lanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace tolvane {
namespace {

constexpr double LOBES = 3.0;

double lanczos(double x) {
  // The formula below would divide zero by zero here; its limit is 1.
  if (x == 0.0) return 1.0;
  if (std::abs(x) >= LOBES) return 0.0;
  const double px = std::numbers::pi * x;
  return LOBES * std::sin(px) * std::sin(px / LOBES) / (px * px);
}

// The source taps and normalised weights of one output position along one axis.
struct Taps {
  int first = 0;                // index of the first source sample
  std::vector<double> weights;  // one per sample from first on, summing to 1
};

std::vector<Taps> make_taps(int src_len, int dst_len) {
  const double scale = static_cast<double>(src_len) / dst_len;
  // Enlarging keeps the kernel at 3 source samples either side; shrinking stretches it to 3 target
  // pixels. Going from 4 to 2 gives scale 2 and support 6.
  const double widen = std::max(scale, 1.0);
  const double support = LOBES * widen;
  std::vector<Taps> all(static_cast<std::size_t>(dst_len));
  for (int i = 0; i < dst_len; ++i) {
    // Works from pixel centres, hence the halves: from 4 samples to 2, output 0 is centred at 0.5
    // * 2 - 0.5 = 0.5, midway between samples 0 and 1.
    const double centre = (i + 0.5) * scale - 0.5;
    const int lo = static_cast<int>(std::ceil(centre - support));
    const int hi = static_cast<int>(std::floor(centre + support));
    // Samples beyond the edge repeat the edge pixel, folded into the edge tap.
    const int first = std::clamp(lo, 0, src_len - 1);
    const int last = std::clamp(hi, 0, src_len - 1);
    Taps& taps = all[static_cast<std::size_t>(i)];
    taps.first = first;
    taps.weights.assign(static_cast<std::size_t>(last - first + 1), 0.0);
    double sum = 0.0;
    for (int j = lo; j <= hi; ++j) {
      const double w = lanczos((j - centre) / widen);
      // In that 4 to 2 case output 0 spans j = -5 to 6: the weights for -5 to 0 add up in tap 0,
      // and those for 3 to 6 in tap 3.
      taps.weights[static_cast<std::size_t>(std::clamp(j, 0, src_len - 1) - first)] += w;
      sum += w;
    }
    // Weights sampled at whole positions do not sum to exactly 1; dividing by their sum keeps a
    // flat area at its own value.
    for (double& w : taps.weights) w /= sum;
  }
  return all;
}

}  // namespace

QImage lanczos_scale(const QImage& src, int width, int height) {
  if (src.isNull()) throw std::invalid_argument("lanczos_scale: null image");
  if (width <= 0 || height <= 0) throw std::invalid_argument("lanczos_scale: size must be > 0");

  // Besides premultiplying, this fixes the layout at 32 bits per pixel, which the cast of each
  // scan line to QRgb relies on.
  const QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int sw = in.width();
  const int sh = in.height();
  const auto columns = make_taps(sw, width);
  const auto rows = make_taps(sh, height);

  // Horizontal pass into a float buffer of sh rows x width columns x 4 channels.
  std::vector<double> mid(static_cast<std::size_t>(sh) * static_cast<std::size_t>(width) * 4);
  for (int y = 0; y < sh; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const Taps& taps = columns[static_cast<std::size_t>(x)];
      double a = 0, r = 0, g = 0, b = 0;
      for (std::size_t k = 0; k < taps.weights.size(); ++k) {
        const QRgb p = line[static_cast<std::size_t>(taps.first) + k];
        const double w = taps.weights[k];
        a += w * qAlpha(p);
        r += w * qRed(p);
        g += w * qGreen(p);
        b += w * qBlue(p);
      }
      double* out = &mid[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                         4];
      out[0] = a;
      out[1] = r;
      out[2] = g;
      out[3] = b;
    }
  }

  // Vertical pass; the lobes can overshoot, so clamp, and keep colour within alpha.
  QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
  const auto to_byte = [](double v, int max) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, max);
  };
  for (int y = 0; y < height; ++y) {
    const Taps& taps = rows[static_cast<std::size_t>(y)];
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < width; ++x) {
      double acc[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < taps.weights.size(); ++k) {
        const double* p =
            &mid[((static_cast<std::size_t>(taps.first) + k) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
        const double w = taps.weights[k];
        for (int c = 0; c < 4; ++c) acc[c] += w * p[c];
      }
      // Alpha is rounded first because it is the upper limit for the colours: with alpha 100.2 and
      // red 103.7, alpha becomes 100 and red is cut from 104 to 100.
      const int a = to_byte(acc[0], 255);
      line[x] = qRgba(to_byte(acc[1], a), to_byte(acc[2], a), to_byte(acc[3], a), a);
    }
  }
  return result.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tolvane

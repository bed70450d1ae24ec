/*
 * Measures how far apart two colours look. Packed sRGB is made linear, taken through XYZ to Lab,
 * and two Lab values are then compared with the CIEDE2000 formula. Callers that compare one colour
 * with many can keep its Lab value and call LabDifference directly.
 */
#include "tools/pack/colour_difference.h"

#include <cmath>
#include <numbers>

namespace pack {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

// Bits above the low 24 are ignored. Dividing x and z by the white point makes white come out as 1
// on each axis, hence l near 100 with a and b near 0.
Lab LabOf(uint32_t colour) {
  const double r = Linear(static_cast<int>((colour >> 16) & 0xFF));
  const double g = Linear(static_cast<int>((colour >> 8) & 0xFF));
  const double b = Linear(static_cast<int>(colour & 0xFF));
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The two branches meet at t = 216/24389, where both give 6/29, so there is no jump between dark
  // and light colours.
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double ColourDifference(uint32_t first, uint32_t second) { return LabDifference(LabOf(first), LabOf(second)); }

double LabDifference(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
  const double c_mean7 = std::pow((c1 + c2) / 2, 7);
  // Stretches the a axis for dull colours: g nears 0.5 at no chroma and 0 at high chroma.
  const double g = 0.5 * (1 - std::sqrt(c_mean7 / (c_mean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double cp1 = std::hypot(a1, p.b), cp2 = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);

  const double dl = q.l - p.l;
  const double dc = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    // Takes the short way round the hue circle: from 350 to 10 the raw -340 becomes 20.
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dhh = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

  const double l_mean = (p.l + q.l) / 2;
  const double c_mean = (cp1 + cp2) / 2;
  // When one colour has no chroma its hue is 0, so the plain sum is already the other's hue.
  double h_mean = h1 + h2;
  if (cp1 * cp2 != 0) {
    if (std::abs(h1 - h2) <= 180) {
      h_mean /= 2;
    } else {
      // The mean must lie on the short arc: 350 and 30 add up to 380 and give 10, not 190.
      h_mean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(Radians(h_mean - 30)) + 0.24 * std::cos(Radians(2 * h_mean)) +
                   0.32 * std::cos(Radians(3 * h_mean + 6)) - 0.20 * std::cos(Radians(4 * h_mean - 63));
  const double l50 = (l_mean - 50) * (l_mean - 50);
  const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sc = 1 + 0.045 * c_mean;
  const double sh = 1 + 0.015 * c_mean * t;
  const double c_mean_7 = std::pow(c_mean, 7);
  const double rc = 2 * std::sqrt(c_mean_7 / (c_mean_7 + std::pow(25.0, 7)));
  const double rt = -std::sin(Radians(60 * std::exp(-std::pow((h_mean - 275) / 25, 2)))) * rc;
  const double l_term = dl / sl, c_term = dc / sc, h_term = dhh / sh;
  // The size of rt stays below 2 * sin(60 degrees), about 1.73, so the sum under the root cannot
  // go negative.
  return std::sqrt(l_term * l_term + c_term * c_term + h_term * h_term + rt * c_term * h_term);
}

}  // namespace pack

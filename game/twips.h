#pragma once
// Twips (1440 per inch) to whole pixels and back, at the screen's logical DPI: 15 twips per
// pixel at 96 DPI.

#include <cmath>

namespace kestrom {

class Twips {
  public:
    Twips(double logicalDpiX, double logicalDpiY)
        : perPixelX_(1440.0 / logicalDpiX), perPixelY_(1440.0 / logicalDpiY) {}

    int toPixelsX(double twips) const { return int(std::lround(twips / perPixelX_)); }
    int toPixelsY(double twips) const { return int(std::lround(twips / perPixelY_)); }
    float fromPixelsX(double pixels) const { return float(pixels * perPixelX_); }
    float fromPixelsY(double pixels) const { return float(pixels * perPixelY_); }

  private:
    double perPixelX_;
    double perPixelY_;
};

}  // namespace kestrom

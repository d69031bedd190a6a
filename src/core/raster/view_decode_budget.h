#pragma once
// Limits that keep a damaged view from asking for more memory than any real one needs: cel
// records may share data, so a small body can name millions of cels or huge sizes.
#include <cstddef>

namespace kestrane {

class ViewDecodeBudget {
 public:
  // Takes one cel of `area` pixels whose encoded data has `available` bytes and yields at most
  // `pixelsPerByte` pixels per byte; false when the data cannot fill the cel or the view has
  // gone past its budget.
  bool take(size_t area, size_t available, size_t pixelsPerByte) {
    if (area > available * pixelsPerByte) return false;
    if (++m_cels > kMaxCels) return false;
    m_pixels += area;
    return m_pixels <= kMaxPixels;
  }

 private:
  static constexpr size_t kMaxCels = 65535;
  static constexpr size_t kMaxPixels = size_t(32) << 20;
  size_t m_cels = 0;
  size_t m_pixels = 0;
};

}  // namespace kestrane

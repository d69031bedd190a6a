#include <gtest/gtest.h>

#include <string>

#include "core/archive/resource_reader.h"
#include "builder/encoders.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

struct MethodCase {
  int volumeFormat;
  int method;
  bool encodable;
};

// What fixture games can be packed with: method 0 stores; LZW, Huffman, LZW1, DCL and LZS
// where the method table names them; the view and picture forms of LZW1 only for a view or a
// picture (this text is neither).
TEST(EncodeForMethodTest, PacksWhatTheReaderDecodesForThatMethod) {
  const std::string text = "A picture of a castle, a castle of a picture. A picture of a castle.";
  const Bytes data(text.begin(), text.end());
  const MethodCase cases[] = {
      {0, 0, true},  {0, 1, true},  {0, 2, true},  {1, 0, true},  {1, 1, true},  {1, 3, true},
      {2, 0, true},  {2, 1, true},  {0, 3, false}, {0, 4, false}, {1, 2, true},  {1, 4, false},
      {2, 2, true},  {2, 3, false}, {0, 8, false}, {3, 1, true},  {4, 1, true},  {5, 1, true},
      {6, 1, false},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE("volume format " + std::to_string(c.volumeFormat) + ", method " + std::to_string(c.method));
    const auto packed = test::EncodeForMethod(c.volumeFormat, c.method, data);
    ASSERT_EQ(packed.has_value(), c.encodable);
    if (!packed) continue;
    test::RecordingHost host;
    const auto decoded = DecodeWith(DecoderFor(c.volumeFormat, c.method, false), *packed, data.size(), host);
    EXPECT_EQ(decoded.data, data);
    if (c.method != 0) {
      EXPECT_NE(*packed, data) << "a compressed stream, not the bytes themselves";
    }
  }
}

TEST(EncodeForMethodTest, StoredIsTheBytesThemselvesInEveryVolumeFormat) {
  const Bytes data{1, 2, 3, 0, 255};
  for (int volumeFormat = 0; volumeFormat <= 5; ++volumeFormat) {
    EXPECT_EQ(test::EncodeForMethod(volumeFormat, 0, data), data) << "volume format " << volumeFormat;
  }
}

}  // namespace
}  // namespace kestrane

#pragma once
// A drawn picture against a committed PNG. To renew a picture after an
// intended change of the drawing, run its test with GAME_UPDATE_GOLDEN=1 and
// look at the new file before committing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"
#include "engine/rendering/RenderTarget.h"

namespace enginetest {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static Picture Of(const engine::RenderTarget& target) { return {target.width(), target.height(), target.ReadPixels()}; }

  engine::Color32 At(int x, int yFromBottom) const {
    const auto i = (static_cast<std::size_t>(height - 1 - yFromBottom) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)) * 4u;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// Pixels that differ; -1 when the sizes do.
inline int DifferingPixels(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2] ||
        a.rgba[i + 3] != b.rgba[i + 3])
      ++n;
  return n;
}

inline Picture ReadGolden(const std::filesystem::path& file) {
  Picture g;
  EXPECT_TRUE(engine::ReadPng(file, g.width, g.height, g.rgba)) << "missing " << file;
  return g;
}

// A failure naming the differing pixels, with the drawing left beside the test's temporary files.
inline void ExpectMatchesGolden(const Picture& drawn, const std::filesystem::path& golden) {
  if (std::getenv("GAME_UPDATE_GOLDEN")) {
    ASSERT_TRUE(engine::WritePng(golden, drawn.width, drawn.height, drawn.rgba));
  }
  const int diff = DifferingPixels(drawn, ReadGolden(golden));
  if (diff != 0) {
    const auto actual = std::filesystem::path(testing::TempDir()) / (golden.stem().string() + "-actual.png");
    engine::WritePng(actual, drawn.width, drawn.height, drawn.rgba);
    ADD_FAILURE() << diff << " pixels differ from " << golden << "; the drawing is in " << actual;
  }
}

}  // namespace enginetest

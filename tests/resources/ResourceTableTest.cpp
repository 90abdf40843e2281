// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures: every id the panel draws is there at exactly its size, in at most
// sixteen colours; the cursors and the icon are complete; the pictures that must differ do.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Resources.h"
#include "resources/ResourceTable.h"

namespace {

using platform::ui::BitmapResource;

// A set of bitmap ids that must all have the same width and height.
struct SizedIds {
  std::vector<int> ids;
  int width;
  int height;
};

// Both ends are included, so Range(300, 319) gives twenty ids; a first above last gives an empty
// list.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The expected sizes, written out apart from the resource table so that the two can be compared. A
// picture added to the table is checked only once its id is entered here.
const std::vector<SizedIds>& AllBitmaps() {
  static const std::vector<SizedIds> table = {
      {{369}, 325, 146},                                                  // the body
      {{147, 148, 146, 299, 412}, 16, 33},                                // rockers
      {{153, 149, 290, 150, 320}, 41, 16},                                // BALANCE and the blank wide button
      {{125, 126, 118, 117, 133, 131, 129, 128}, 34, 24},                 // REW, FF, TRACK DOWN, TRACK UP
      {{248, 376, 414}, 39, 24},                                          // PLAY / PAUSE and its blink
      {{137, 138}, 24, 24},                                               // STOP
      {{143, 141}, 33, 18},                                               // POWER
      {{163, 164, 321}, 17, 17},                                          // input lamps
      {{144, 145, 113, 114}, 25, 21},                                     // ICON, EJECT
      {Range(300, 319), 20, 15},                                          // track buttons
      {{158, 159, 161, 282, 365, 279, 367, 368}, 33, 14},                 // mode, MUTE, TIME FMT.
      {{234, 350, 351, 352, 353, 378, 379, 380}, 206, 53},                // LCD screens
      {{200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 413}, 14, 20},  // figures
      {{244, 372, 245, 371}, 8, 5},                                       // play and pause marks
      {{230, 233}, 49, 5},                                                // TOTAL TIME
      {{222, 221}, 55, 5},                                                // SINGLE TIME
      {{198, 199}, 54, 7},                                                // REPEAT DISC
      {{210, 216}, 40, 7},                                                // SHUFFLE
      {{218, 217}, 30, 7},                                                // ALLDISC
      {{220, 219}, 43, 7},                                                // PROGRAM
      {Range(392, 399), 10, 33},                                          // meter, right column
      {Range(402, 411), 10, 33},                                          // meter, left column and blanks
  };
  return table;
}

// Puts the real table in place for each test and leaves none installed afterwards; the listener in
// TestMain.cpp installs it again before the next test starts.
class ResourceTableTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ui::InstallResources(&tarvik::resources::Table()); }
  void TearDown() override { platform::ui::InstallResources(nullptr); }

  // Throws on a missing id because a fatal gtest assertion cannot be used in a function that
  // returns a value; gtest reports the exception as a failure of the running test, and no null
  // pointer is dereferenced.
  static const BitmapResource& Bitmap(int id) {
    const BitmapResource* b = platform::ui::LoadBitmapResource(static_cast<uint16_t>(id));
    if (!b) throw std::runtime_error("bitmap " + std::to_string(id) + " is missing");
    return *b;
  }
  // Resolves every pixel through the palette, row by row, so that pictures are compared by how
  // they look. Two bitmaps with different indices but the same resulting colours count as equal.
  static std::vector<uint32_t> Colours(const BitmapResource& b) {
    std::vector<uint32_t> colours;
    for (int i = 0; i < b.width * b.height; ++i) colours.push_back(b.palette[b.pixels[i]]);
    return colours;
  }
  // Counts the matching rows from one end and stops at the first differing pixel, so equal rows
  // beyond a difference are not counted. Both pictures must have the same size, since the loops
  // run over a's dimensions while also indexing b.
  static int RowsEqual(const BitmapResource& a, const BitmapResource& b, bool fromBottom) {
    int rows = 0;
    for (int r = 0; r < a.height; ++r) {
      // From the bottom of a picture 53 rows high, r 0 is row 52 and r 52 is row 0.
      int row = fromBottom ? a.height - 1 - r : r;
      for (int x = 0; x < a.width; ++x)
        if (a.palette[a.pixels[row * a.width + x]] != b.palette[b.pixels[row * b.width + x]]) return rows;
      ++rows;
    }
    return rows;
  }
};

TEST_F(ResourceTableTest, EveryBitmapExistsAtItsSizeInSixteenColours) {
  for (const SizedIds& group : AllBitmaps()) {
    for (int id : group.ids) {
      SCOPED_TRACE("bitmap " + std::to_string(id));
      const BitmapResource* b = platform::ui::LoadBitmapResource(static_cast<uint16_t>(id));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->id, id);
      EXPECT_EQ(b->width, group.width);
      EXPECT_EQ(b->height, group.height);
      // Pixels are one palette index per byte, width times height of them, with no padding between
      // rows.
      std::set<uint8_t> indices(b->pixels, b->pixels + b->width * b->height);
      // The set is ordered, so its last element is the highest index used; below 16 it stays
      // within a palette of sixteen entries.
      EXPECT_LT(*indices.rbegin(), 16);
      EXPECT_LE(indices.size(), 16u);
    }
  }
}

TEST_F(ResourceTableTest, BitmapsAreSortedByIdSoTheLookupFindsThem) {
  auto bitmaps = tarvik::resources::Table().bitmaps;
  EXPECT_TRUE(std::is_sorted(bitmaps.begin(), bitmaps.end(),
                             [](const BitmapResource& a, const BitmapResource& b) { return a.id < b.id; }));
  // is_sorted accepts equal neighbours, so duplicates need this second check. Together the two
  // require strictly rising ids, which gives a search by id one possible answer.
  for (size_t i = 1; i < bitmaps.size(); ++i) EXPECT_NE(bitmaps[i - 1].id, bitmaps[i].id);
}

TEST_F(ResourceTableTest, LabelCursorsAreTwoColoursWithTheHotSpotAtTheTip) {
  for (int id = 239; id <= 262; ++id) {
    SCOPED_TRACE("cursor " + std::to_string(id));
    const platform::ui::CursorResource* c = platform::ui::LoadCursorResource(static_cast<uint16_t>(id));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->width, 32);
    EXPECT_EQ(c->height, 32);
    EXPECT_EQ(c->hotX, 0);
    EXPECT_EQ(c->hotY, 0);
    std::set<uint8_t> values(c->pixels, c->pixels + 32 * 32);
    // The set must match exactly: a cursor that lacks one of the three values fails just as one
    // with a fourth value does.
    EXPECT_EQ(values, (std::set<uint8_t>{0, 1, 2}));
    EXPECT_EQ(c->pixels[0], 1) << "the arrow's tip is the hot spot";
  }
}

TEST_F(ResourceTableTest, LabelCursorsShowDifferentCaptions) {
  std::set<std::vector<uint8_t>> pictures;
  for (int id = 239; id <= 262; ++id) {
    const platform::ui::CursorResource* c = platform::ui::LoadCursorResource(static_cast<uint16_t>(id));
    ASSERT_NE(c, nullptr);
    pictures.insert(std::vector<uint8_t>(c->pixels, c->pixels + 32 * 32));
  }
  // Identical pictures collapse into one set entry. Ids 239 to 262 are 24 cursors, so a single
  // repeated caption would leave 23.
  EXPECT_EQ(pictures.size(), 24u);
}

TEST_F(ResourceTableTest, AppIconComesAtEveryDesktopSizeAsARoundDisc) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const platform::ui::IconImage* icon = platform::ui::LoadIconResource(2, size);
    ASSERT_NE(icon, nullptr);
    // This has to be fatal: the lambda below uses the requested size as the row length, and an
    // image of another size would be read at the wrong places or past its end.
    ASSERT_EQ(icon->size, size);
    // The alpha value is the top byte of the 32-bit pixel.
    auto alpha = [&](int x, int y) { return icon->pixels[y * size + x] >> 24; };
    EXPECT_EQ(alpha(0, 0), 0u) << "corners are transparent";
    EXPECT_LT(alpha(size / 2, size / 2), 128u) << "the centre hole is see-through";
    // A point on the vertical centre line, a sixth of the way down, between the rim and the hole:
    // (8, 2) at size 16 and (24, 8) at size 48.
    EXPECT_EQ(alpha(size / 2, size / 6), 255u) << "the disc itself is opaque";
  }
}

TEST_F(ResourceTableTest, PressedAndLitPicturesDifferFromTheirRestingOnes) {
  const int pairs[][2] = {{113, 114}, {144, 145}, {118, 117}, {125, 126}, {129, 128}, {133, 131}, {248, 376},
                          {248, 414}, {137, 138}, {143, 141}, {158, 161}, {158, 159}, {282, 365}, {282, 279},
                          {367, 368}, {147, 148}, {147, 146}, {153, 149}, {153, 290}, {153, 150}, {163, 164},
                          {244, 372}, {245, 371}, {230, 233}, {222, 221}, {198, 199}, {210, 216}, {218, 217},
                          {220, 219}, {379, 380}, {410, 392}, {411, 402}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(std::to_string(pair[0]) + " / " + std::to_string(pair[1]));
    // Colours are compared, not indices, so a pair that differs only in its palette still counts
    // as different.
    EXPECT_NE(Colours(Bitmap(pair[0])), Colours(Bitmap(pair[1])));
  }
  // Each track button is paired with the picture ten ids higher: 300 with 310, up to 309 with 319.
  for (int i = 0; i < 10; ++i) EXPECT_NE(Colours(Bitmap(300 + i)), Colours(Bitmap(310 + i)));
}

TEST_F(ResourceTableTest, FiguresAndMeterStepsAreAllDistinct) {
  std::set<std::vector<uint32_t>> figures;
  for (int id = 200; id <= 209; ++id) figures.insert(Colours(Bitmap(id)));
  figures.insert(Colours(Bitmap(413)));
  EXPECT_EQ(figures.size(), 11u);
  std::set<std::vector<uint32_t>> steps;
  for (int id = 392; id <= 399; ++id) steps.insert(Colours(Bitmap(id)));
  // Both meter columns go into one set, so a step must differ from those of the other column too,
  // not just from its neighbours. The blanks 410 and 411 are left out.
  for (int id = 402; id <= 409; ++id) steps.insert(Colours(Bitmap(id)));
  EXPECT_EQ(steps.size(), 16u);
}

TEST_F(ResourceTableTest, WipeFramesRaiseTheFaceFromTheBottom) {
  const BitmapResource& startup = Bitmap(234);
  const BitmapResource& face = Bitmap(379);
  int previousFaceRows = 0;
  // The frames are taken from the least of the face to the most, which is descending id order; the
  // growth check below depends on it.
  for (int id : {353, 352, 351, 350}) {
    SCOPED_TRACE("frame " + std::to_string(id));
    const BitmapResource& frame = Bitmap(id);
    int faceRows = RowsEqual(frame, face, true);
    int screenRows = RowsEqual(frame, startup, false);
    // The count starts at 0, so even the first frame must show at least one row of the face, and
    // each later one must show more.
    EXPECT_GT(faceRows, previousFaceRows);
    EXPECT_GT(screenRows, 0) << "the top of the start-up screen is still there";
    // At most one row may belong to neither picture. In a frame of 53 rows, 10 face rows and 42
    // screen rows pass (10 + 42 + 1 = 53), while 10 and 41 do not. The sum may exceed the height
    // where both pictures have the same rows.
    EXPECT_GE(faceRows + screenRows + 1, frame.height) << "only the leading edge lies between them";
    previousFaceRows = faceRows;
  }
}

}  // namespace

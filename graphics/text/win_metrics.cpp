// Finds the OS/2 table through the font's table directory and reads the two
// Windows metrics from it; every read is checked against the font's size.
#include "graphics/text/win_metrics.h"

#include <cstddef>

namespace brenmoor {

namespace {

// Walks the table directory to the record with the wanted tag, takes the table's offset from it
// and reads two 16-bit fields there. BigEndianReader does no checking in U16 and U32, so each
// caller asks Holds first.
constexpr std::size_t NUM_TABLES_AT = 4;
constexpr std::size_t DIRECTORY_AT = 12;
constexpr std::size_t RECORD_SIZE = 16;
constexpr std::size_t WIN_ASCENT_AT = 74;
constexpr std::size_t WIN_DESCENT_AT = 76;

class BigEndianReader {
 public:
  explicit BigEndianReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Holds(std::size_t at, std::size_t count) const {
    // Subtracting after the first test keeps a huge offset from wrapping round, as at + count
    // could.
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  std::uint32_t U16(std::size_t at) const {
    return std::uint32_t(bytes_[at]) << 8 | bytes_[at + 1];
  }
  std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }

 private:
  std::span<const std::uint8_t> bytes_;
};

std::optional<std::size_t> FindTable(const BigEndianReader& font, std::uint32_t tag) {
  if (!font.Holds(NUM_TABLES_AT, 2)) return std::nullopt;
  const std::size_t tables = font.U16(NUM_TABLES_AT);
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = DIRECTORY_AT + i * RECORD_SIZE;
    // The count comes from the font and may promise more records than there are bytes; record 2
    // needs bytes 44 to 59.
    if (!font.Holds(record, RECORD_SIZE)) return std::nullopt;
    if (font.U32(record) == tag) return font.U32(record + 8);
  }
  return std::nullopt;
}

}  // namespace

std::optional<WinMetrics> ReadWinMetrics(std::span<const std::uint8_t> bytes) {
  const BigEndianReader font(bytes);
  const std::optional<std::size_t> os2 = FindTable(font, 0x4F532F32);  // "OS/2"
  // The descent is the later field, so this covers both.
  if (!os2 || !font.Holds(*os2, WIN_DESCENT_AT + 2)) return std::nullopt;
  return WinMetrics{int(font.U16(*os2 + WIN_ASCENT_AT)), int(font.U16(*os2 + WIN_DESCENT_AT))};
}

}  // namespace brenmoor

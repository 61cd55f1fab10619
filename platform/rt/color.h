#pragma once
// Colours are the original's raw 32-bit values: 0x00BBGGRR for RGB colours, 0x800000nn for the
// system colours, which stay as they are until a view resolves them against its palette.
#include <cstdint>

namespace rt {

using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr bool isSystemColor(Color c) { return (c & 0xFF000000u) == 0x80000000u; }
constexpr int systemColorIndex(Color c) { return static_cast<int>(c & 0xFFu); }

// Colours as the original stores them in settings files: a signed 32-bit Long.
constexpr std::int32_t toLong(Color c) { return static_cast<std::int32_t>(c); }
constexpr Color fromLong(std::int64_t v) { return static_cast<Color>(static_cast<std::uint32_t>(v)); }

// The sixteen QBColor colours; an index outside 0-15 raises error 5.
Color qbColor(int index);

// Named system colours, as the original's constants.
namespace syscolor {
constexpr Color ScrollBars = 0x80000000u;
constexpr Color Desktop = 0x80000001u;
constexpr Color ActiveTitleBar = 0x80000002u;
constexpr Color InactiveTitleBar = 0x80000003u;
constexpr Color MenuBar = 0x80000004u;
constexpr Color WindowBackground = 0x80000005u;
constexpr Color WindowFrame = 0x80000006u;
constexpr Color MenuText = 0x80000007u;
constexpr Color WindowText = 0x80000008u;
constexpr Color TitleBarText = 0x80000009u;
constexpr Color ActiveBorder = 0x8000000Au;
constexpr Color InactiveBorder = 0x8000000Bu;
constexpr Color ApplicationWorkspace = 0x8000000Cu;
constexpr Color Highlight = 0x8000000Du;
constexpr Color HighlightText = 0x8000000Eu;
constexpr Color ButtonFace = 0x8000000Fu;
constexpr Color ButtonShadow = 0x80000010u;
constexpr Color GrayText = 0x80000011u;
constexpr Color ButtonText = 0x80000012u;
constexpr Color InactiveCaptionText = 0x80000013u;
constexpr Color ButtonHighlight = 0x80000014u;
constexpr Color InfoText = 0x80000017u;
constexpr Color InfoBackground = 0x80000018u;
}  // namespace syscolor

}  // namespace rt

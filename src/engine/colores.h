// The colours the program's screens give a meaning to, in one place with their RGB values.
// Where the original platform's colour numbers are known they are stored blue-green-red
// (12640511 = 0xC0E0FF is RGB(255, 224, 192)); ColorDesdeBGR reads them that way so each
// constant can be written as the number it comes from and checked against its RGB value.
#pragma once

#include <cstdint>

namespace tanteo {

struct ColorRGB {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(const ColorRGB&, const ColorRGB&) = default;
};

constexpr ColorRGB ColorDesdeBGR(std::uint32_t bgr) {
  return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

inline constexpr ColorRGB kColorNegro{0, 0, 0};
inline constexpr ColorRGB kColorBlanco{255, 255, 255};

// Result and sign toggles (the main window's base, the groups of results, the own systems):
// the selected background is what makes a toggle selected.
inline constexpr ColorRGB kColorSeleccionFondo = ColorDesdeBGR(12640511);  // light peach
inline constexpr ColorRGB kColorSeleccionTexto = kColorNegro;
inline constexpr ColorRGB kColorNoSeleccionFondo = ColorDesdeBGR(16777215);  // white
inline constexpr ColorRGB kColorNoSeleccionTexto = ColorDesdeBGR(8438015);   // orange
static_assert(kColorSeleccionFondo == ColorRGB{255, 224, 192});
static_assert(kColorNoSeleccionFondo == kColorBlanco);
static_assert(kColorNoSeleccionTexto == ColorRGB{255, 192, 128});

// Hits and ranks dialogs: palette colour 8 (dark grey) with palette colour 15 (white) text
// when selected, white with palette colour 0 (black) text when not.
inline constexpr ColorRGB kColorGrisOscuro{128, 128, 128};

// Analysis cells that hold bets.
inline constexpr ColorRGB kColorConApuestas{255, 255, 192};  // light yellow

// Scrutiny: the chosen winning sign, the hit boxes by hits and the base coverage boxes.
inline constexpr ColorRGB kColorSignoGanador{192, 192, 192};
inline constexpr ColorRGB kColorAciertosPocos{224, 224, 224};   // 0 or 1 hits, and cleared
inline constexpr ColorRGB kColorAciertosMedios{255, 255, 128};  // 2 or 3 hits
inline constexpr ColorRGB kColorVerde{0, 255, 0};               // 4 to 6 hits, result covered
inline constexpr ColorRGB kColorRojo{255, 0, 0};                // result not covered, differences

}  // namespace tanteo

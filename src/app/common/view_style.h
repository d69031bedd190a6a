#pragma once
// The explorer's list styles. The numbers are stored in the ViewStyle setting; menus offer
// the styles in another order, which the View button also cycles through.
#include <array>

namespace kestrane {

enum class ViewStyle : int { LargeIcons = 0, List = 1, Details = 2, SmallIcons = 3 };

struct ViewStyleItem {
  ViewStyle style;
  const char* menuText;
};

// The order of the View menus and the Settings dialog's drop-down.
inline constexpr std::array<ViewStyleItem, 4> kViewStyleMenu = {{
    {ViewStyle::LargeIcons, "L&arge Icon"},
    {ViewStyle::SmallIcons, "&Small Icon"},
    {ViewStyle::List, "&List"},
    {ViewStyle::Details, "&Details"},
}};

// The style after `style` in the menus' order, round again after the last.
inline ViewStyle NextViewStyle(ViewStyle style) {
  for (size_t i = 0; i < kViewStyleMenu.size(); ++i)
    if (kViewStyleMenu[i].style == style) return kViewStyleMenu[(i + 1) % kViewStyleMenu.size()].style;
  return kViewStyleMenu.front().style;
}

}  // namespace kestrane

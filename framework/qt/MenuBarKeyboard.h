#pragma once

class QMenu;
class QMenuBar;
class QString;

namespace framework::qt {

// While the menu bar has the keyboard (Alt pressed alone, or arrows between its titles), its
// selected title is drawn highlighted, as an open menu's title is. Once is enough; later
// calls do nothing.
void highlightMenuBarKeyboardTitle(QMenuBar& bar);

// Adds a menu with that title to the menu bar, which owns it. Escape from the menu closes it and
// gives the keyboard back to the window.
QMenu* addMenuBarMenu(QMenuBar& bar, const QString& title);

} // namespace framework::qt

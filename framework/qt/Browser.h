#pragma once

class QUrl;

namespace framework::qt {

// Keeps GTK's accessibility bridge out of this program for the rest of its run: the GTK theme
// starts GTK, whose bridge would show a second, empty Merrowby to a screen reader beside Qt's.
// The programs started from this one (the browser) get the caller's setting back. Call before
// the QApplication, while the program has one thread: the process's environment is not
// changed again.
void keepGtkAccessibilityBridgeAway();

// Opens the address in the desktop's web browser, found as Qt's desktop services find it
// (xdg-open, the browser DEFAULT_BROWSER or BROWSER names, the desktop's own opener, a browser
// Qt knows), started in this program's environment as the caller gave it. False where no
// browser started.
bool openInBrowser(const QUrl& address);

} // namespace framework::qt

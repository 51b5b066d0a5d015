/*
 * QtPlatform carries the framework's platform calls over to Qt. initialise builds the QApplication
 * through openDisplay, then adds the program's icon, a reset of the font catalogue whenever fonts
 * change, the destroyed-window filter and the quit-signal watch. run and quit drive Qt's event
 * loop, and shutdown takes those parts apart again before the statics are destroyed. openURL goes
 * through urlOpener, which the constructor points at openInBrowser, and useQtPlatform registers
 * and returns one static instance.
 */
#include "framework/qt/QtPlatform.h"

#include "framework/Window.h"
#include "framework/qt/Browser.h"
#include "framework/qt/DesktopIdentity.h"
#include "framework/qt/DestroyedWindowWatcher.h"
#include "framework/qt/DisplayMessages.h"
#include "framework/qt/LinkMessage.h"
#include "framework/qt/QtGraphics.h"
#include "framework/qt/QtWindowPeer.h"
#include "framework/qt/QuitSignals.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QUrl>

namespace framework::qt {

QtPlatform::QtPlatform()
{
    urlOpener = [](const std::string& address) {
        return openInBrowser(QUrl(QString::fromStdString(address)));
    };
}

// Releasing without deleting leaks whatever shutdown has not already freed, rather than destroying
// Qt objects this late.
QtPlatform::~QtPlatform()
{
    // Qt cannot be torn down among the static destructors; shutdown() does it in time.
    (void)application_.release();
    (void)destroyedWindowWatcher_.release();
}

void QtPlatform::shutdown()
{
    signalNotifier_.reset();
    if (destroyedWindowWatcher_ && application_)
        application_->removeNativeEventFilter(destroyedWindowWatcher_.get());
    destroyedWindowWatcher_.reset();
    // Done while the application still exists, so that no message handler reads its X connection
    // after it is freed.
    stopWatchingDisplay();
    // The Qt windows of the windows released last wait for the event loop, which has ended.
    if (application_)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application_.reset();
    restoreDefaultQuitSignals();
}

void QtPlatform::initialise(int argc, char** argv)
{
    if (QApplication::instance())
        return;
    // Static because QApplication keeps a reference to argc, which must stay valid for the
    // application's whole life.
    static int storedArgc;
    storedArgc = argc;
    application_ = openDisplay(storedArgc, argv);
    setDesktopIdentity();
    QApplication::setQuitOnLastWindowClosed(true);
    QObject::connect(application_.get(), &QGuiApplication::fontDatabaseChanged, [] { fontCatalogue().forget(); });
    destroyedWindowWatcher_ = makeDestroyedWindowWatcher();
    if (destroyedWindowWatcher_)
        application_->installNativeEventFilter(destroyedWindowWatcher_.get());
    if (!signalNotifier_)
        signalNotifier_ = watchQuitSignals();
}

void QtPlatform::runInitialization(const std::function<void()>& lateStartup)
{
    lateStartup();
}

int QtPlatform::run()
{
    return QApplication::exec();
}

void QtPlatform::quit()
{
    QCoreApplication::quit();
}

std::unique_ptr<WindowPeer> QtPlatform::createWindowPeer(Window& window)
{
    return std::make_unique<QtWindowPeer>(window);
}

const std::vector<std::string>& QtPlatform::fontFamilies()
{
    return fontCatalogue().families();
}

ScreenInfo QtPlatform::mainScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height()};
}

bool QtPlatform::openURL(const std::string& address)
{
    // False both when no opener is set and when the browser could not be started.
    return urlOpener && urlOpener(address);
}

void QtPlatform::showUnopenedURL(const std::string& address)
{
    showLinkMessage(QString::fromStdString(address));
}

QtPlatform& useQtPlatform()
{
    static QtPlatform qtPlatform;
    setPlatform(&qtPlatform);
    return qtPlatform;
}

QMainWindow* nativeWindow(const Window& window)
{
    // Null for a window with no peer, or with a peer that is not a QtWindowPeer.
    const auto* peer = dynamic_cast<const QtWindowPeer*>(window.peer());
    return peer ? peer->topLevelWindow() : nullptr;
}

} // namespace framework::qt

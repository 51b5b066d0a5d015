/*
 * Starts the desktop's web browser on an address, and keeps GTK's accessibility bridge switched
 * off in this process while handing the caller's own setting of that variable back to the browser.
 * keepGtkAccessibilityBridgeAway records the caller's value once in the file's two variables and
 * then sets the variable. openInBrowser later reads that record through callersEnvironment.
 * browserCommand walks a fixed list of candidates in order and returns the first one found on the
 * search path.
 */
#include "framework/qt/Browser.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace framework::qt {

namespace {

constexpr const char* BridgeVariable = "NO_AT_BRIDGE";

// Set only by the first call to keepGtkAccessibilityBridgeAway; while it is false,
// callersEnvironment passes the system environment through unchanged.
bool bridgeKeptAway = false;
// The caller's value, where it set one.
std::optional<QByteArray> callersBridgeSetting;

// This program's environment, with the variable that keeps GTK's bridge away as the caller had it.
QProcessEnvironment callersEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (bridgeKeptAway) {
        // A variable the caller had not set is removed again, and one the caller had set, even to
        // an empty value, is put back as it was.
        if (callersBridgeSetting)
            environment.insert(QString::fromLatin1(BridgeVariable), QString::fromLocal8Bit(*callersBridgeSetting));
        else
            environment.remove(QString::fromLatin1(BridgeVariable));
    }
    return environment;
}

QString desktop()
{
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (!current.isEmpty())
        return QString::fromLocal8Bit(current).toUpper();
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION"))
        return QStringLiteral("KDE");
    if (!qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID"))
        return QStringLiteral("GNOME");
    // Only the last path segment counts, so a DESKTOP_SESSION of /usr/share/xsessions/gnome gives
    // GNOME; values other than kde and gnome give an empty name, which no desktop-bound candidate
    // matches.
    const QString session = qEnvironmentVariable("DESKTOP_SESSION").section(u'/', -1);
    return session == QLatin1String("kde") ? QStringLiteral("KDE")
         : session == QLatin1String("gnome") ? QStringLiteral("GNOME")
                                             : QString();
}

// The browser's program and its arguments before the address, in the order Qt's desktop
// services try them; empty where none is installed.
QStringList browserCommand()
{
    // DEFAULT_BROWSER wins over BROWSER; where both are empty, the second candidate has no program
    // and is skipped below.
    QByteArray named = qgetenv("DEFAULT_BROWSER");
    if (named.isEmpty())
        named = qgetenv("BROWSER");
    const struct {
        QString program;
        QStringList arguments;
        QString desktop;
    } candidates[] = {
        {QStringLiteral("xdg-open"), {}, {}},
        {QString::fromLocal8Bit(named), {}, {}},
        {QStringLiteral("kde-open5"), {}, QStringLiteral("KDE")},
        {QStringLiteral("kfmclient"), {QStringLiteral("exec")}, QStringLiteral("KDE")},
        {QStringLiteral("gnome-open"), {}, QStringLiteral("GNOME")},
        {QStringLiteral("google-chrome"), {}, {}},
        {QStringLiteral("firefox"), {}, {}},
        {QStringLiteral("mozilla"), {}, {}},
        {QStringLiteral("opera"), {}, {}},
    };
    const QString running = desktop();
    for (const auto& candidate : candidates) {
        // On a GNOME desktop, for example, kde-open5 and kfmclient are passed over without a
        // search.
        if (candidate.program.isEmpty() || (!candidate.desktop.isEmpty() && candidate.desktop != running))
            continue;
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (!path.isEmpty())
            return QStringList{path} + candidate.arguments;
    }
    return {};
}

} // namespace

void keepGtkAccessibilityBridgeAway()
{
    if (bridgeKeptAway)
        return;
    if (qEnvironmentVariableIsSet(BridgeVariable))
        callersBridgeSetting = qgetenv(BridgeVariable);
    qputenv(BridgeVariable, "1");
    bridgeKeptAway = true;
}

bool openInBrowser(const QUrl& address)
{
    QStringList command = browserCommand();
    if (command.isEmpty())
        return false;
    QProcess browser;
    browser.setProgram(command.takeFirst());
    browser.setArguments(command << QString::fromLatin1(address.toEncoded()));
    browser.setProcessEnvironment(callersEnvironment());
    return browser.startDetached();
}

} // namespace framework::qt

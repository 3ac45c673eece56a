#include "gui/Application.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdlib>

#include "gui/DialogMetrics.h"

namespace zel::gui {

namespace {

QtMessageHandler g_previousHandler = nullptr;

/// Drops the warnings Qt gives about what an offscreen or bare session lacks
/// (raising windows, a runtime directory): a user can do nothing about them.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const char* const kNoise[] = {"This plugin does not support", "QStandardPaths: XDG_RUNTIME_DIR"};
    if (type == QtWarningMsg)
        for (const char* noise : kNoise)
            if (message.startsWith(QLatin1String(noise)))
                return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

bool startApplication(bool offscreen, std::string& error) {
    if (QCoreApplication* running = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(running))
            return true;
        error = "Qt is running without widgets";
        return false;
    }
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt would abort the process; say it instead.
        error = "no display to show the dialog on (DISPLAY is not set); zelattr shot draws it to a file";
        return false;
    } else if (QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
               platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        // Nobody could see the window or close it.
        error = "QT_QPA_PLATFORM=" + platform.toStdString() + " shows no windows; zelattr shot draws the dialog to a file";
        return false;
    }
    g_previousHandler = qInstallMessageHandler(quietHandler);
    // Qt keeps argc by reference for the application's life: static.
    static int argc = 1;
    static char name[] = "zelattr";
    static char* argv[] = {name, nullptr};
    // The application lives as long as the process.
    auto* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(DialogMetrics::templateFont(nullptr));
    return true;
}

}  // namespace zel::gui

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps its configuration for the life of the process and frees
// none of it at exit, nor does the message bus library Qt opens on a real
// display; LeakSanitizer would report those as this program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

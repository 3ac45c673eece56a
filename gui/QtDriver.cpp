#include "gui/QtDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <map>

#include "gui/ModalWindow.h"
#include "gui/QtConvert.h"
#include "toolkit/CDialog.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/UserActions.h"
#include "resources/Resources.h"
#include "resources/ids/toolkit.h"

namespace zel::gui {

namespace {

/// How often running toolkit timers are looked at, in milliseconds.
constexpr int kTimerTick = 10;

/// Fires the toolkit timers of one dialog in real time: each when its
/// interval has passed since it started or last fired.
class TimerClock {
public:
    explicit TimerClock(ModalWindow& window) : window_(window) { clock_.start(); }

    void tick() {
        // Timers of a dialog under another modal wait, as they cannot be seen.
        if (zel::topModal() != &window_.dialog() || window_.dialog().isEnded())
            return;
        std::vector<std::pair<CWnd*, UINT_PTR>> due;
        std::map<Key, qint64> running;
        collect(window_.dialog(), running, due);
        last_ = std::move(running);
        for (auto& [w, id] : due)
            window_.act([w, id] {
                // An earlier timer's handler may have stopped this one.
                if (w->IsWindow() && w->timers().count(id))
                    w->sendTimer(id);
                return std::string();
            });
    }

private:
    using Key = std::pair<const CWnd*, UINT_PTR>;

    void collect(CWnd& w, std::map<Key, qint64>& running, std::vector<std::pair<CWnd*, UINT_PTR>>& due) {
        qint64 now = clock_.elapsed();
        for (const auto& [id, interval] : w.timers()) {
            Key key{&w, id};
            auto it = last_.find(key);
            qint64 since = it == last_.end() ? now : it->second;
            if (now - since >= static_cast<qint64>(interval)) {
                due.emplace_back(&w, id);
                since = now;
            }
            running[key] = since;
        }
        for (CWnd* c : w.children())
            collect(*c, running, due);
    }

    ModalWindow& window_;
    QElapsedTimer clock_;
    std::map<Key, qint64> last_;
};

/// The chooser's filters as Qt writes them: "label (*.gif *.jpg)".
QStringList qtFilters(const CFileDialog& chooser) {
    QStringList out;
    for (const CFileDialog::Filter& f : chooser.filters()) {
        QString label = toQt(f.label).trimmed();
        // A label that lists its patterns in brackets has them replaced by Qt's form.
        label.remove(QRegularExpression(QStringLiteral("\\s*[(（][^()（）]*[)）]\\s*$")));
        QString patterns = toQt(f.patterns).split(u';', Qt::SkipEmptyParts).join(u' ');
        out << QStringLiteral("%1 (%2)").arg(label, patterns.isEmpty() ? QStringLiteral("*") : patterns);
    }
    return out;
}

}  // namespace

QtDriver::QtDriver() = default;
QtDriver::~QtDriver() = default;

QWidget* QtDriver::topWindow() const { return windows_.empty() ? nullptr : windows_.back(); }

ModalWindow* QtDriver::windowFor(const CDialog& dialog) const {
    for (ModalWindow* w : windows_)
        if (&w->dialog() == &dialog)
            return w;
    return nullptr;
}

void QtDriver::runModal(CDialog& dialog) {
    if (!QApplication::instance())
        return;  // nobody to show it to: the run is cancelled
    // What the page did before opening this one shows behind it.
    for (ModalWindow* w : windows_)
        w->sync();
    if (auto* chooser = dynamic_cast<CFileDialog*>(&dialog)) {
        runFileChooser(*chooser);
        return;
    }
    std::unique_ptr<ModalWindow> window = makeModalWindow(dialog, topWindow());
    QEventLoop loop;
    window->setActed([&loop, &dialog] {
        if (dialog.isEnded())
            loop.quit();
    });
    windows_.push_back(window.get());
    window->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window->raise();
        window->activateWindow();
    }

    TimerClock clock(*window);
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&clock] { clock.tick(); });
    ticker.start(kTimerTick);
    if (onShown_)
        QTimer::singleShot(0, window.get(), [this, &dialog] {
            if (onShown_ && !dialog.isEnded())
                onShown_(dialog);
        });
    if (!dialog.isEnded())
        loop.exec();
    ticker.stop();
    windows_.pop_back();
    window->hide();
}

void QtDriver::runFileChooser(CFileDialog& chooser) {
    QFileDialog files(topWindow(), toQt(chooser.title()), toQt(chooser.initialFolder()));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setNameFilters(qtFilters(chooser));
    if (chooser.isOpenDialog()) {
        files.setAcceptMode(QFileDialog::AcceptOpen);
        files.setFileMode(chooser.flags() & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.setFileMode(QFileDialog::AnyFile);
        files.setOption(QFileDialog::DontConfirmOverwrite, !(chooser.flags() & OFN_OVERWRITEPROMPT));
    }
    if (!chooser.initialName().IsEmpty())
        files.selectFile(toQt(chooser.initialName()));
    fileChooser_ = &files;
    if (onShown_)
        QTimer::singleShot(0, &files, [this, &chooser] {
            if (onShown_)
                onShown_(chooser);
        });
    bool chosen = files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty();
    fileChooser_ = nullptr;
    // The choice goes in as the user's; an empty one cancels the chooser.
    zel::user::chooseFile(chooser, chosen ? fromQt(files.selectedFiles().first()) : CString());
}

void QtDriver::showHelp(CWnd& window, UINT helpId) {
    help_.push_back(helpId);
    if (!QApplication::instance())
        return;
    // The library ships no help files; say so rather than do nothing.
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromWCharArray(zel::res::stringText(IDS_TK_HELP_TITLE)),
                                QString::fromWCharArray(zel::res::stringText(IDS_TK_NO_HELP)).arg(helpId),
                                QMessageBox::Ok, topWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace zel::gui

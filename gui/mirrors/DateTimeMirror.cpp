// Date-time pickers: a date-time edit, with a box in front when the picker
// may be left empty (DTS_SHOWNONE). Every change goes to the toolkit as the
// user's pick.

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>

#include "gui/Mirror.h"
#include "toolkit/CDateTimeCtrl.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

// Builds a local date and time from the year, month, day, hour, minute and second fields; the
// weekday and milliseconds of the SYSTEMTIME are not used.
QDateTime toQt(const SYSTEMTIME& t) {
    return QDateTime(QDate(t.wYear, t.wMonth, t.wDay), QTime(t.wHour, t.wMinute, t.wSecond));
}

SYSTEMTIME fromQt(const QDateTime& d) {
    SYSTEMTIME t;
    t.wYear = static_cast<WORD>(d.date().year());
    t.wMonth = static_cast<WORD>(d.date().month());
    t.wDay = static_cast<WORD>(d.date().day());
    // The weekday is worked out from the date by zel::dayOfWeek, since Qt's date does not fill
    // that field.
    t.wDayOfWeek = zel::dayOfWeek(t.wYear, t.wMonth, t.wDay);
    t.wHour = static_cast<WORD>(d.time().hour());
    t.wMinute = static_cast<WORD>(d.time().minute());
    t.wSecond = static_cast<WORD>(d.time().second());
    return t;
}

/// The display format of the picker's style, in Qt's notation.
QString displayFormat(DWORD style) {
    // Only the bits kept by this mask choose the pattern, and they are compared whole, so any
    // value other than the time or long-date style falls to the short date.
    switch (style & 0xD) {
    case DTS_TIMEFORMAT: return QStringLiteral("H:mm:ss");
    case DTS_LONGDATEFORMAT: return QStringLiteral("yyyy'年'M'月'd'日'");
    default: return QStringLiteral("yyyy/MM/dd");
    }
}

class DateTimeMirror : public QWidget, public Mirror {
public:
    DateTimeMirror(CDateTimeCtrl& picker, ModalWindow& owner, QWidget* parent) : QWidget(parent), Mirror(picker, owner) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        DWORD style = picker.GetStyle();
        // Without DTS_SHOWNONE, none_ stays null, and syncState tells the two kinds of picker
        // apart by that.
        if (style & DTS_SHOWNONE) {
            none_ = new QCheckBox(this);
            layout->addWidget(none_);
            // QCheckBox::clicked comes only from the user, not from setChecked in syncState, so
            // this handler needs no syncing() guard.
            connect(none_, &QCheckBox::clicked, this, [this](bool checked) {
                CWnd& w = mirrored();
                // The edit's current date goes with the box's state as the valid flag; edit_ is
                // assigned below, before any click can arrive.
                SYSTEMTIME t = fromQt(edit_->dateTime());
                act([&w, t, checked] { return zel::user::setDateTime(w, t, checked); });
            });
        }
        edit_ = new QDateTimeEdit(this);
        edit_->setDisplayFormat(displayFormat(style));
        // A time-only picker or an up-down picker gets no calendar popup.
        bool time = (style & 0xD) == DTS_TIMEFORMAT;
        edit_->setCalendarPopup(!time && !(style & DTS_UPDOWN));
        edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(edit_);
        connect(edit_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& d) {
            // setDateTime in syncState also emits dateTimeChanged; without this guard the
            // toolkit's own value would come back as a user pick.
            if (syncing())
                return;
            CWnd& w = mirrored();
            SYSTEMTIME t = fromQt(d);
            act([&w, t] { return zel::user::setDateTime(w, t, true); });
        });
    }

    QWidget& widget() override { return *this; }
    QWidget& focusTarget() override { return *edit_; }

    void syncState() override {
        auto* picker = dynamic_cast<CDateTimeCtrl*>(&mirrored());
        if (!picker)
            return;
        SYSTEMTIME t;
        bool has = picker->GetTime(&t) == GDT_VALID;
        if (!has)
            t = SYSTEMTIME();
        // With a none box and no value, the edit keeps its last date but is disabled, so checking
        // the box again sends that date.
        if (has || !none_)
            edit_->setDateTime(toQt(t));
        if (none_) {
            none_->setChecked(has);
            edit_->setEnabled(has);
        }
    }

private:
    QCheckBox* none_ = nullptr;
    QDateTimeEdit* edit_ = nullptr;
};

}  // namespace

Mirror* makeDateTimeMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* picker = dynamic_cast<CDateTimeCtrl*>(&window))
        return new DateTimeMirror(*picker, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui

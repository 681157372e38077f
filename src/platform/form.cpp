/*
 * Builds the base window that every form derives from. The constructor fixes its flags and size by
 * kind. `showEvent` sets the title-bar hints and centres a fixed window on its first show.
 * `closeEvent` routes every close through `FormClose`: the close box, `closeForm` and `done`.
 * `done` stores its result in `closeResult_` before closing, so a modal show ends with that
 * result. Hints are kept as widget properties, and this form filters the events of those widgets
 * to update `panInfo_`.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>

#include "platform/dialogs.h"

namespace platform {

Form::Form(QWidget* owner, const QString& className, WindowKind kind, const QString& caption,
           int width, int height)
    : QDialog(owner), kind_(kind) {
  setObjectName(className);
  setWindowTitle(caption);
  setModal(false);
  if (kind == WindowKind::Maximized) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(width, height);
  } else {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // setFixedSize sets both the minimum and the maximum size, so a fixed window cannot be
    // resized.
    setFixedSize(width, height);
  }
}

QLabel* Form::lblMemory() {
  // Created on first use and parented to the form, so the form frees it; memory() never creates it
  // and gives an empty string until then.
  if (!memory_) {
    memory_ = new QLabel(this);
    memory_->setObjectName(QStringLiteral("lblMemory"));
    memory_->setVisible(false);
  }
  return memory_;
}

QString Form::memory() const { return memory_ ? memory_->text() : QString(); }

void Form::setMemory(const QString& keyWord) { lblMemory()->setText(keyWord); }

void Form::setHint(QWidget* widget, const QString& hint) {
  widget->setProperty("velmoraHint", hint);
  widget->installEventFilter(this);
}

namespace {
const char* const kClearsHint = "velmoraClearsHint";
}  // namespace

void Form::clearsHint(QWidget* widget) {
  widget->setProperty(kClearsHint, true);
  // Without mouse tracking, moves reach the filter only while a button is held.
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  // A move over a hinted child keeps that child's hint; nothing happens while the form has no
  // panInfo_.
  if (panInfo_ && event->type() == QEvent::MouseMove && watched->property(kClearsHint).toBool() &&
      !movedOverHintedChild(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)))
    panInfo_->clear();
  if (panInfo_ && event->type() == QEvent::Enter) {
    QVariant hint = watched->property("velmoraHint");
    if (hint.isValid()) panInfo_->setText(hint.toString());
  }
  return QDialog::eventFilter(watched, event);
}

bool movedOverHintedChild(const QWidget* widget, const QMouseEvent* move) {
  const QWidget* under = widget->childAt(move->position().toPoint());
  for (const QWidget* w = under; w && w != widget; w = w->parentWidget()) {
    if (!w->property("velmoraHint").toString().isEmpty()) return true;
  }
  return false;
}

void Form::showWindow() {
  if (kind_ == WindowKind::Maximized) {
    showMaximized();
  } else {
    show();
  }
  raise();
  activateWindow();
}

void Form::showModalDialog() { dialogHost().showModal(*this); }

void Form::centre() {
  QRect area;
  QWidget* owner = parentWidget();
  if (kind_ == WindowKind::CentredOnOwner && owner) {
    area = owner->window()->frameGeometry();
  } else if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  // When there is no screen, and no owner for CentredOnOwner, area stays invalid and the window
  // keeps its position.
  if (!area.isValid()) return;
  QRect placed(QPoint(0, 0), frameGeometry().size());
  placed.moveCenter(area.center());
  move(placed.topLeft());
}

std::optional<MotifHints> Form::titleBarHints() const {
  if (kind_ == WindowKind::Maximized) return std::nullopt;
  return kBareTitleBar;
}

void Form::showEvent(QShowEvent* event) {
  // Before the window is mapped, so that the window manager frames it so from the start.
  if (const auto hints = titleBarHints()) setMotifHints(this, *hints);
  // Only the first show centres, so later shows keep wherever the user moved the window.
  if (kind_ != WindowKind::Maximized && !centred_) {
    centre();
    centred_ = true;
  }
  QDialog::showEvent(event);
  // A spontaneous show, such as a restore from the window system, does not run FormShow again.
  if (!event->spontaneous()) FormShow();
}

void Form::closeEvent(QCloseEvent* event) {
  // A window without a close box closes only through its own buttons, never by Alt+F4.
  if (event->spontaneous() && kind_ != WindowKind::Maximized) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
  // The result is reset after use, so done(Accepted) ends with 1 but a later plain close ends with
  // Rejected (0).
  const int result = closeResult_;
  closeResult_ = QDialog::Rejected;
  QDialog::done(result);
}

void Form::done(int result) {
  closeResult_ = result;
  close();  // closeEvent runs FormClose and ends a modal show with `result`
}

void setRegionalFormats() {
  // Dates are built by our own routines (dd/mm/yyyy with "/"); Qt's default locale
  // supplies the decimal comma for any number a control formats on its own.
  QLocale locale(QLocale::Italian, QLocale::Italy);
  // Without group separators, 1234.5 shows as "1234,5" rather than "1.234,5".
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QLocale::setDefault(locale);
}

}  // namespace platform

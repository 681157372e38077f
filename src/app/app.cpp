#include "app/app.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <iterator>

#include "platform/form.h"

// Each long-lived window's header; a window joins the program by being listed here
// and in the creation order (createNext()).
#include "costs/frm_costi.h"
#include "costs/frm_menu_costi.h"
#include "costs/frm_menu_riep_spese.h"
#include "costs/frm_stat_costi.h"
#include "drivers/frm_anagrafica.h"
#include "gate/frm_menu_registro.h"
#include "gate/frm_registro.h"
#include "gate/frm_statistiche.h"
#include "maintenance/frm_chilometrico.h"
#include "maintenance/frm_scadenzario.h"
#include "planner/frm_menu_disponibili.h"
#include "planner/frm_planning.h"
#include "shell/frm_avvio.h"
#include "shell/frm_cambia_password.h"
#include "shell/frm_password.h"
#include "trips/frm_menu_riep_costi.h"
#include "trips/frm_servizi.h"
#include "vehicles/frm_autoparco.h"
#include "vehicles/frm_menu_scadenze.h"

App& app() {
  static App instance;
  return instance;
}

template <typename T>
void App::create(T*& slot) {
  slot = new T(nullptr);
  created_.push_back(slot);
}

bool App::createNext() {
  // Creation order matters: the login window is the main window and comes first.
  // Dialogs (help, about, splash, calendar, pickers, lists, exports, prints) are not
  // created here: every use builds a fresh instance owned by its caller. Each
  // long-lived window takes its place below, in this order, once it exists.
  static constexpr void (*kOrder[])(App&) = {
      [](App& a) { a.create(a.frmPassword); },         //  1 login, the main window
      [](App& a) { a.create(a.frmAvvio); },            //  2 launcher
      [](App& a) { a.create(a.frmCambiaPassword); },   //  3 password change
      [](App& a) { a.create(a.frmAutoparco); },        //  7 vehicle card (app 02)
      [](App& a) { a.create(a.frmAnagrafica); },       // 16 driver card (app 01)
      [](App& a) { a.create(a.frmMenuScadenze); },     // 27 upcoming vehicle deadlines (app 03)
      [](App& a) { a.create(a.frmMenuRegistro); },     // 32 gate register menu (app 05)
      [](App& a) { a.create(a.frmRegistro); },         // 33 gate card
      [](App& a) { a.create(a.frmStatistiche); },      // 34 monthly transit chart
      [](App& a) { a.create(a.frmScadenzario); },      // 41 maintenance schedule (app 07)
      [](App& a) { a.create(a.frmChilometrico); },     // 50 mileage schedule card (app 08)
      [](App& a) { a.create(a.frmServizi); },          // 56 trip card (app 09)
      [](App& a) { a.create(a.frmMenuRiepCosti); },    // 62 fuel and distance summary (app 10)
      [](App& a) { a.create(a.frmMenuCosti); },        // 64 cost menu (app 04)
      [](App& a) { a.create(a.frmCosti); },            // 65 cost card
      [](App& a) { a.create(a.frmMenuRiepSpese); },    // 66 cost summary selection
      [](App& a) { a.create(a.frmStatCosti); },        // 67 monthly cost chart
      [](App& a) { a.create(a.frmMenuDisponibili); },  // 72 booking planner menu (app 06)
      [](App& a) { a.create(a.frmPlanning); },         // 73 booking board
  };
  if (next_ >= std::size(kOrder)) return false;
  // A constructor that looks a window up finds only those made before it, as in one
  // pass; it never starts the rest from inside itself.
  creating_ = true;
  kOrder[next_++](*this);
  creating_ = false;
  return true;
}

void App::createWindows() {
  platform::setWindowDirectory(this);
  createRemaining();
}

namespace {

// Runs `painted` once, on the event loop right after the first paint of `window` (the
// painting flushed), or after the window is hidden if that comes first.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> painted) : QObject(window), painted_(std::move(painted)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, painted_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> painted_;
};

}  // namespace

void App::createLoginFirst(std::function<void()> afterLoginPainted) {
  platform::setWindowDirectory(this);
  createNext();
  remaining_ = true;
  // A zero timer: one window each time the event loop has nothing else to do, so a key
  // typed meanwhile waits for one window at most.
  slices_ = std::make_unique<QTimer>();
  QObject::connect(slices_.get(), &QTimer::timeout, slices_.get(), [this] {
    if (!createNext()) {
      remaining_ = false;
      slices_->stop();
    }
  });
  new FirstPaintWatch(frmPassword, [this, painted = std::move(afterLoginPainted)] {
    if (painted) painted();
    if (remaining_) slices_->start(0);
  });
}

void App::createRemaining() {
  while (createNext()) {
  }
  remaining_ = false;
  if (slices_) slices_->stop();
}

const QStringList& App::longLivedClasses() {
  static const QStringList names = {
      "TfrmPassword",     "TfrmAvvio",        "TfrmCambiaPassword", "TfrmAutoparco",     "TfrmAnagrafica",
      "TfrmMenuScadenze", "TfrmMenuRegistro", "TfrmRegistro",       "TfrmStatistiche",   "TfrmScadenzario",
      "TfrmChilometrico", "TfrmServizi",      "TfrmMenuRiepCosti",  "TfrmMenuCosti",     "TfrmCosti",
      "TfrmMenuRiepSpese", "TfrmStatCosti",   "TfrmMenuDisponibili", "TfrmPlanning",
  };
  return names;
}

void App::destroyWindows() {
  slices_.reset();
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
  created_.clear();
  platform::setWindowDirectory(nullptr);
  *this = App();
}

platform::Form* App::window(const QString& className) const {
  // After createLoginFirst, the first use of the directory makes the windows still to come.
  if (remaining_ && !creating_) const_cast<App*>(this)->createRemaining();
  for (platform::Form* f : created_)
    if (f->objectName() == className) return f;
  return nullptr;
}

void App::adopt(platform::Form* window) {
  platform::setWindowDirectory(this);
  created_.push_back(window);
}

void App::showLauncher() {
  if (remaining_ && !creating_) createRemaining();
  if (frmAvvio) frmAvvio->showWindow();
}


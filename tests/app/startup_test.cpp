// The start-up: every long-lived window of the program exists once, in its order, hidden,
// and every launcher button is on and shows its app's window; as a user meets it, the
// login comes first and alone, and nothing done on it finds a window missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app.h"
#include "platform/form.h"
#include "platform/widgets.h"
#include "shell/frm_avvio.h"
#include "shell/frm_password.h"
#include "support/app/program_windows.h"
#include "support/helpers.h"
#include "support/scripted_host.h"

namespace {

using Startup = ProgramWindowsTest;

TEST_F(Startup, EveryLongLivedWindowExistsOnceInItsOrderAndHidden) {
  QStringList created;
  for (platform::Form* window : app().windows()) {
    created << window->objectName();
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  }
  EXPECT_EQ(created, App::longLivedClasses());
  EXPECT_EQ(created.size(), 19);
  EXPECT_EQ(created.front(), QStringLiteral("TfrmPassword"));  // the main window comes first
  for (const QString& name : App::longLivedClasses()) {
    platform::Form* window = app().window(name);
    ASSERT_NE(window, nullptr) << name.toStdString();
    EXPECT_STREQ(window->metaObject()->className(), name.toLatin1().constData());
  }
}

// Every launcher button is on and shows its app's window, the launcher shown first.
void expectEveryAppReachedFromTheLauncher() {
  TfrmAvvio* launcher = app().frmAvvio;
  ASSERT_NE(launcher, nullptr);
  for (int n = 1; n <= TfrmAvvio::kApps; ++n) {
    SCOPED_TRACE(n);
    launcher->showWindow();
    EXPECT_TRUE(launcher->btnApp[n - 1]->isEnabled());
    EXPECT_TRUE(launcher->imgApp[n - 1]->isEnabled());
    platform::Form* target = app().window(QLatin1String(TfrmAvvio::kAppWindows[n - 1]));
    ASSERT_NE(target, nullptr);
    launcher->appButtonClick(n);
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(launcher->isVisible());
    target->hide();
  }
}

TEST_F(Startup, EveryLauncherButtonIsOnAndShowsItsAppWindow) {
  expectEveryAppReachedFromTheLauncher();
  EXPECT_TRUE(host.boxes.empty());
}

QStringList createdClasses() {
  QStringList names;
  for (platform::Form* window : app().windows()) names << window->objectName();
  return names;
}

// How many long-lived windows existed each time the watched window was hidden.
class HideWatch : public QObject {
 public:
  explicit HideWatch(QWidget* window) { window->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) windowsAtHide.push_back(app().windows().size());
    return false;
  }
  std::vector<std::size_t> windowsAtHide;
};

// The start-up of main(): the login made and shown alone, the rest after its first paint.
class LoginFirst : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString asset =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../assets/unins000.dll"));
    ASSERT_TRUE(QFile::copy(asset, dir.file(QStringLiteral("unins000.dll"))));
    start();
  }
  void TearDown() override { app().destroyWindows(); }

  void start() {
    painted = 0;
    windowsWhenPainted = 0;
    app().createLoginFirst([this] {
      ++painted;
      windowsWhenPainted = app().windows().size();
    });
    app().frmPassword->showWindow();
  }

  TempExeDir dir;
  ScriptedDialogHost host;
  int painted = 0;
  std::size_t windowsWhenPainted = 0;
};

TEST_F(LoginFirst, TheOtherWindowsFollowTheLoginsFirstPaintOnTheEventLoop) {
  EXPECT_EQ(createdClasses(), QStringList{"TfrmPassword"});
  EXPECT_EQ(painted, 0);
  ASSERT_TRUE(QTest::qWaitFor([] { return app().windows().size() == std::size_t(App::longLivedClasses().size()); },
                              10000));
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(windowsWhenPainted, 1u);  // what waits for the paint comes before the other windows
  EXPECT_EQ(createdClasses(), App::longLivedClasses());
  for (platform::Form* window : app().windows())
    EXPECT_EQ(window->isVisible(), window == app().frmPassword) << window->objectName().toStdString();
  EXPECT_EQ(app().frmPassword->focusWidget(), app().frmPassword->txtPassword);
  settle();
  EXPECT_EQ(app().windows().size(), std::size_t(App::longLivedClasses().size()));  // none made twice
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LoginFirst, TheLoginLeftBeforeTheOtherWindowsExistMakesThemAllFirst) {
  struct Case {
    const char* name;
    std::function<void(TfrmPassword*)> act;
    const char* shown;
  } cases[] = {
      {"password and Enter",
       [](TfrmPassword* login) {
         typeText(login->txtPassword, QStringLiteral("benvenutiflota"));
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(login->txtPassword, &enter);
       },
       "TfrmAvvio"},
      {"password and OK",
       [](TfrmPassword* login) {
         login->txtPassword->setText(QStringLiteral("benvenutiflota"));
         login->cmdOK->click();
       },
       "TfrmAvvio"},
      {"Cambia password", [](TfrmPassword* login) { login->btnCambiaPassword->click(); }, "TfrmCambiaPassword"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app().destroyWindows();
    start();
    TfrmPassword* login = app().frmPassword;
    ASSERT_EQ(app().windows().size(), 1u);  // no event has run: the rest are still to come
    HideWatch watch(login);
    c.act(login);
    EXPECT_EQ(watch.windowsAtHide, std::vector<std::size_t>{std::size_t(App::longLivedClasses().size())});
    EXPECT_EQ(createdClasses(), App::longLivedClasses());
    EXPECT_FALSE(login->isVisible());
    platform::Form* shown = app().window(QLatin1String(c.shown));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(host.boxes.empty()) << host.texts().join(QLatin1Char('|')).toStdString();
    if (QLatin1String(c.shown) == QLatin1String("TfrmAvvio")) expectEveryAppReachedFromTheLauncher();
    // What waits for the login's first paint runs all the same, once, and nothing more is made.
    settle();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(createdClasses(), App::longLivedClasses());
  }
}

}  // namespace

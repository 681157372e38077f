// The title-bar hints a fixed window gives the X11 window manager: the title and the
// border, moved only (0x3, 0x4, 0xA), written before the window is mapped and again at
// every show; a maximised window keeps Qt's own. Under the offscreen platform there is
// no X11 window: ctest runs this file again under Xvfb.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>

#include "platform/form.h"
#include "platform/title_bar.h"
#include "support/helpers.h"
#include "support/scripted_host.h"

using platform::Form;
using platform::MotifHints;
using platform::WindowKind;

namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

TEST(TitleBar, TheWordsOfATitleBarAlone) {
  // _MOTIF_WM_HINTS as the window manager reads them, spelled out by hand: flags
  // functions|decorations, functions move, decorations border|title.
  EXPECT_EQ(platform::kBareTitleBar, (MotifHints{0x3, 0x4, 0xA}));
  Form fixed(nullptr, QStringLiteral("TfrmProva"), WindowKind::CentredOnOwner, QStringLiteral(" Prova"), 300, 200);
  EXPECT_EQ(fixed.titleBarHints(), platform::kBareTitleBar);
  Form maximised(nullptr, QStringLiteral("TfrmProva"), WindowKind::Maximized, QStringLiteral(" Prova"), 300, 200);
  EXPECT_EQ(maximised.titleBarHints(), std::nullopt);
}

TEST(TitleBar, TheHintsReachTheX11WindowAtEveryShow) {
  if (!onX11()) {
    if (qEnvironmentVariableIsSet("VELMORA_REQUIRE_X11")) FAIL() << "no X11 display";
    GTEST_SKIP() << "needs an X11 display (ctest runs it under Xvfb)";
  }
  ScriptedDialogHost host;
  Form fixed(nullptr, QStringLiteral("TfrmProva"), WindowKind::CentredOnScreen, QStringLiteral(" Prova"), 300, 200);
  fixed.show();
  EXPECT_EQ(platform::motifHintsOf(&fixed), platform::kBareTitleBar);
  fixed.hide();
  fixed.show();
  EXPECT_EQ(platform::motifHintsOf(&fixed), platform::kBareTitleBar);
  fixed.hide();

  // Shown modally, as the dialogs are.
  std::optional<MotifHints> modal;
  QTimer::singleShot(0, &fixed, [&] {
    modal = platform::motifHintsOf(&fixed);
    fixed.done(0);
  });
  fixed.exec();
  EXPECT_EQ(modal, platform::kBareTitleBar);

  Form maximised(nullptr, QStringLiteral("TfrmProva"), WindowKind::Maximized, QStringLiteral(" Prova"), 300, 200);
  maximised.showWindow();
  const std::optional<MotifHints> own = platform::motifHintsOf(&maximised);
  EXPECT_NE(own, platform::kBareTitleBar);
  maximised.hide();
}

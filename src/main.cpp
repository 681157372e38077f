#include <chrono>
#include <cstdio>

#include "app/app.h"
#include "app/first_fills.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "shell/frm_password.h"

namespace {

// The start-up benchmark's mark: with VELMORA_STARTUP_MARK set, the program writes the
// monotonic clock (nanoseconds) on its output once the login has painted, and ends.
bool markLoginPainted() {
  if (!qEnvironmentVariableIsSet("VELMORA_STARTUP_MARK")) return false;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stdout);
  QCoreApplication::exit(0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::setRegionalFormats();
  platform::Application application(argc, argv);
  // The login window is the only one shown when the run starts, and the first one made:
  // the user meets it before the other long-lived windows exist, which are made right
  // after it has painted, as is what a first long list needs (app/first_fills.h).
  app().createLoginFirst([] {
    // What a run killed while it wrote a file left beside the data.
    platform::removeLeftoverTemporaries(platform::exeDir());
    if (!markLoginPainted()) readyFirstFills();
  });
  app().frmPassword->showWindow();
  int rc = application.exec();
  app().destroyWindows();
  return rc;
}

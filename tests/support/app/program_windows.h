#pragma once
// A fixture for the tests of the program as a whole: every long-lived window created
// as at start-up, in a fresh executable folder, with the boxes scripted; the windows
// are destroyed after each test.
#include <gtest/gtest.h>

#include "app/app.h"
#include "support/helpers.h"
#include "support/scripted_host.h"

class ProgramWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { app().createWindows(); }
  void TearDown() override { app().destroyWindows(); }
  TempExeDir dir;
  ScriptedDialogHost host;
};

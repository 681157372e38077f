// What the program readies for a user's first long list once the login has painted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/first_fills.h"

namespace {

// The ids of this process's threads that Qt's pool made (Qt names each "Thread (pooled)").
std::set<std::string> pooledThreads() {
  std::set<std::string> ids;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name == "Thread (pooled)") ids.insert(task.path().filename().string());
  }
  return ids;
}

// The pooled threads that are not among those seen before: waitForDone ends the pool's
// threads, and one it has joined may still be listed for a moment as it leaves, so only
// the threads made since are the pool's now (the system does not hand a thread's id to
// another within moments).
int pooledThreadsMadeSince(const std::set<std::string>& before) {
  const std::set<std::string> now = pooledThreads();
  return static_cast<int>(std::count_if(now.begin(), now.end(), [&](const std::string& id) {
    return !before.contains(id);
  }));
}

TEST(FirstFills, EveryThreadOfQtsPoolIsMadeAndKept) {
  // Empty tasks that end at once run one after the other on the first threads made; the
  // pool must end up with all the threads it may make, and never more.
  QThreadPool* pool = QThreadPool::globalInstance();
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    const std::set<std::string> before = pooledThreads();
    readyFirstFills();
    // A thread takes its name once it runs, which on a busy machine may be seconds later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (pooledThreadsMadeSince(before) < pool->maxThreadCount() &&
           std::chrono::steady_clock::now() < until)
      QThread::msleep(5);
    EXPECT_EQ(pooledThreadsMadeSince(before), pool->maxThreadCount());
    EXPECT_TRUE(pool->waitForDone(15000));  // and none of its tasks is left waiting
    EXPECT_EQ(pool->expiryTimeout(), -1);
  }
}

}  // namespace

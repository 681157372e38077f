// What the program readies for a user's first long list once the login has painted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/first_fills.h"

namespace {

// The threads of this process that Qt's pool made (Qt names each "Thread (pooled)").
int pooledThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name == "Thread (pooled)";
  }
  return count;
}

TEST(FirstFills, EveryThreadOfQtsPoolIsMadeAndKept) {
  // Empty tasks that end at once run one after the other on the first threads made; the
  // pool must end up with all the threads it may make.
  QThreadPool* pool = QThreadPool::globalInstance();
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    readyFirstFills();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pooledThreads() < pool->maxThreadCount() && std::chrono::steady_clock::now() < until)
      QThread::msleep(5);
    EXPECT_EQ(pooledThreads(), pool->maxThreadCount());
    EXPECT_TRUE(pool->waitForDone(5000));  // and none of its tasks is left waiting
    EXPECT_EQ(pool->expiryTimeout(), -1);
  }
}

}  // namespace

#pragma once
// What a user's first long list needs, readied once the login has painted (main.cpp),
// so that the first list, asked for a while later, finds it ready; the benchmarks'
// fresh processes start the same way.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "core/archive.h"
#include "core/part_threads.h"
#include "kit/result_list.h"

inline void readyFirstFills() {
  // The part threads, each with the buffer its scans read records into, and the large
  // pages of a first list.
  core::preparePartThreads(core::prepareScanBuffer);

  // Qt 6.4's raster engine fills large areas (a window's background, a list's scroll
  // bars) on the threads of Qt's global pool, which ends a thread left unused for 30 s:
  // the first list a user asks for a while after the login would wait for new ones.
  // They are made now and kept for the run, idle.
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setExpiryTimeout(-1);
  // A task that ended at once would leave its thread free for the next, and the pool
  // would make fewer threads than it may: each task waits until all have started, so
  // each has a thread of its own. Never for long: a pool whose threads are taken
  // elsewhere runs the rest later, and they do not wait then. The 500 ms count from the
  // moment the last task is handed to the pool, not before the first: on a busy machine
  // handing them over can itself take longer, and a task that gave up meanwhile would
  // free its thread for the next one.
  struct Started {
    std::mutex mutex;
    std::condition_variable all;
    int waiting;
    bool handedOver = false;
    std::chrono::steady_clock::time_point until;
  };
  const int threads = pool->maxThreadCount();
  auto started = std::make_shared<Started>();
  started->waiting = threads;
  for (int i = 0; i < threads; ++i)
    pool->start([started] {
      std::unique_lock<std::mutex> lock(started->mutex);
      if (--started->waiting == 0) started->all.notify_all();
      // Handing the tasks over never waits for one of them to run: this wait ends.
      started->all.wait(lock, [&] { return started->waiting == 0 || started->handedOver; });
      started->all.wait_until(lock, started->until, [&] { return started->waiting == 0; });
    });
  {
    const std::lock_guard<std::mutex> lock(started->mutex);
    started->handedOver = true;
    started->until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  }
  started->all.notify_all();

  // The result lists' font, used by no other window: its first use (the font matched,
  // its file read, its glyphs drawn) would be the first list's. Its usual characters
  // drawn once here.
  const kit::ResultList list(nullptr, 1);
  const QString characters = QStringLiteral(
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
      "\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9\u00C0\u00C8\u00C9\u00CC\u00D2\u00D9\u20AC");
  QImage image(16 * static_cast<int>(characters.size()), 32, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(list.font());
  painter.drawText(0, 24, characters);
}

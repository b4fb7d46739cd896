/*
 * Checks that QtTaskRunner runs work off the calling thread and hands its completion back on the
 * calling thread through the Qt event loop. It also checks that destroying the runner waits for
 * unfinished work but never runs that work's completion.
 */
#include "qtplatform/QtTaskRunner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <memory>

namespace tarvix {
namespace {

TEST(QtTaskRunnerTest, WorkRunsOnAnotherThreadAndItsResultComesBackThroughTheEventLoop) {
  QtTaskRunner runner;
  // Atomic because the worker thread writes it while this thread reads it.
  std::atomic<QThread*> worker = nullptr;
  QThread* finishedOn = nullptr;
  int finished = 0;
  runner.Run([&] { worker = QThread::currentThread(); },
             [&] {
               finishedOn = QThread::currentThread();
               ++finished;
             });
  // Events are pumped for at most ten seconds, so a completion that never arrives fails the
  // assertion instead of hanging the test.
  QDeadlineTimer deadline(10000);
  while (finished == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(finished, 1);
  EXPECT_NE(worker.load(), QThread::currentThread());
  EXPECT_EQ(finishedOn, QThread::currentThread());
}

TEST(QtTaskRunnerTest, ARunnerGoneBeforeItsResultIsDeliveredWaitsForTheWorkAndDropsTheResult) {
  std::atomic<bool> worked = false;
  bool finished = false;
  {
    QtTaskRunner runner;
    runner.Run(
        [&] {
          QThread::msleep(50);
          worked = true;
        },
        [&] { finished = true; });
  }
  EXPECT_TRUE(worked);
  // Any completion left queued for the destroyed runner would run here, so `finished` staying
  // false shows that it was dropped.
  QCoreApplication::processEvents();
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace tarvix

#include "qtplatform/QtTaskRunner.h"

#include <QMetaObject>

#include "platform/BackgroundPriority.h"

namespace tarvix {

QtTaskRunner::QtTaskRunner() = default;

QtTaskRunner::~QtTaskRunner() { pool_.waitForDone(); }

void QtTaskRunner::Run(std::function<void()> work, std::function<void()> finished) {
  pool_.start([this, work = std::move(work), finished = std::move(finished)]() mutable {
    LowerThisThreadsPriority();
    work();
    // Delivered by the receiver's event loop; dropped if the receiver goes first.
    QMetaObject::invokeMethod(&receiver_, std::move(finished), Qt::QueuedConnection);
  });
}

}  // namespace tarvix

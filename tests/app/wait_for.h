// Runs the event loop until done() holds or milliseconds have passed: work
// off the window's thread ends on it.
#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace stampwright::testing {

template <typename Predicate>
bool WaitFor(Predicate done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace stampwright::testing

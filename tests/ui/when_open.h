#pragma once
#include <QApplication>
#include <QTimer>

#include <functional>

// Answers the next modal dialog of the given kind once it is open, from a
// timer, since the dialog's own event loop runs until it is answered.
template <typename Dialog>
void WhenOpen(std::function<void(Dialog*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(d);
        }
    });
    timer->start();
}

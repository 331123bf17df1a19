#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>

// Ends the process once the watched window has painted for the first time:
// the moment a start-up benchmark measures to. It ends at once, before any
// work a program leaves for after its first paint and without tearing the
// program down, which a user starting it does not wait for either.
class QuitOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

#pragma once

#include <QEvent>
#include <QObject>

namespace xvmtest {

// Counts the events of one type an object receives once it is installed as
// the object's event filter; lets every event through.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : fType(type) {}
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == fType)
            ++count;
        return false;
    }

private:
    const QEvent::Type fType;
};

} // namespace xvmtest

#pragma once

#include <QByteArray>
#include <QString>

class TOptBase;

// What the connection manager reads and writes in the application's options:
// the default settings of a new connection and the list of server books the
// user declined. The application's options object implements it.
class IAddressBookOptions
{
public:
    virtual ~IAddressBookOptions() = default;
    // The options record: its lock guards the values below, and save(false)
    // marks it for writing.
    virtual TOptBase& optionsRecord() = 0;
    // "default_connection": a serialised connection document, empty when
    // none is stored.
    virtual QByteArray defaultConnection() = 0;
    // "skipped_ab_list": book ids joined with ";".
    virtual QString skippedAbList() = 0;
    virtual void setSkippedAbList(const QString& value) = 0;
};

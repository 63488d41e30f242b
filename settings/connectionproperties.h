#pragma once

#include "propertypages.h"

#include "addressbook/internetidsettings.h"
#include "addressbook/proxysettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TConnection;
class TConnectionManager;
class TOpts;

// What the connection-properties dialog edits and writes, without its
// widgets: one connection (single edit), several at once (multi-edit) or
// the default connection that new connections start from (default mode).
//
// The dialog shows the values load() gives, hands the widgets' values to
// save() when it is accepted, and runs the Internet-ID and proxy dialogs on
// the two settings copies kept here. save() writes every listed connection
// through the connection manager (editConnection), posts the edited
// connections of each synchronised book to its server once, and stores the
// default connection in the options (marked for the options' save timer);
// writing the book files is the manager's. Connections are looked up again
// by run-time id when they are written: a book reloaded while the dialog
// was open leaves its former connections alone.
//
// In multi-edit only the widgets the person changed (their "modified"
// markers) are written, and an accepted Internet-ID server dialog gives
// every connection the server it chose, never its own choice between a
// direct and an Internet-ID connection.
//
// User-interface thread only.
class TConnectionPropertiesEdit
{
public:
    using TMode = TPropertyPages::TMode;

    // Null `connections`: the default connection properties. Otherwise the
    // connections are edited in place and belong to the caller; an empty
    // list edits nothing.
    TConnectionPropertiesEdit(const QList<TConnection*>* connections, TConnectionManager& manager, TOpts& options);
    ~TConnectionPropertiesEdit();
    TConnectionPropertiesEdit(const TConnectionPropertiesEdit&) = delete;
    TConnectionPropertiesEdit& operator=(const TConnectionPropertiesEdit&) = delete;

    TMode mode() const;
    bool isDefaultMode() const { return fIsDefaultMode; }
    bool isMultiEdit() const { return fIsMultiEdit; }
    int connectionCount() const { return int(fConnections.size()); }

    // The pages the navigation offers, in order; the first is shown first.
    QList<int> pages() const { return TPropertyPages::reachablePages(mode()); }
    // The window title, translated.
    QString title() const;
    // "Set as default for new connections": one real connection only.
    bool offersSetAsDefault() const { return !fIsMultiEdit && !fIsDefaultMode; }
    // Restore Defaults: the default connection properties only.
    bool offersRestoreDefaults() const { return fIsDefaultMode; }

    // Reads the Internet-ID and proxy settings copies again from the source
    // (the default connection in default mode and in multi-edit, the one
    // connection in single edit) and gives the widgets' values: the
    // source's in single edit and default mode, the undetermined state in
    // multi-edit.
    TPropertyValues load();
    // Replaces the default connection by the values of a new connection
    // (not the stored default) and loads it; nothing is stored until save.
    TPropertyValues restoreDefaults();

    // The copies the Internet-ID server and proxy dialogs edit, and their
    // accepted results.
    TInternetIdSettings& idSettings() { return fIdSettings; }
    TProxySettings& proxySettings() { return fProxySettings; }
    void acceptIdSettings(TInternetIdSettings& edited);
    void acceptProxySettings(TProxySettings& edited);
    bool idSettingsChanged() const { return fIdSettingsChanged; }
    bool proxySettingsChanged() const { return fProxySettingsChanged; }
    // The summary labels' texts, translated.
    QString idServerSummary() const;
    QString proxySummary() const;

    // The dialog was accepted: writes the values into every connection,
    // posts them per synchronised book (not in default mode), and stores
    // the default connection in default mode or, without its credentials,
    // the edited connection when `setAsDefault` (single edit only).
    void save(const TPropertyValues& values, bool setAsDefault);

    // The default connection the dialog started from (or restored).
    TConnection& defaultConnection() { return *fDefaultConnection; }

    // Copies the Internet-ID server the settings name into the connection:
    // custom server, address, port, IPv6 and PIN, not the Internet ID nor
    // the choice of an Internet-ID connection.
    static void applyIdServer(const TInternetIdSettings& settings, TConnection& connection);
    // The stored default made of an edited connection: its settings without
    // the Host's credentials and without what that Host reported of itself
    // (pinned certificate, MAC and last addresses, version and OS), which
    // belong to it and to no new connection.
    static void forgetHostOf(TConnection& connection);

private:
    struct TEdited
    {
        TConnection* connection = nullptr;
        QString runtimeId;
        // The manager listed it when the dialog opened: it is written
        // through the manager, and only while it is still listed.
        bool listed = false;
    };

    // The connection to write now, or null when it has gone.
    TConnection* current(const TEdited& edited);
    void write(const TEdited& edited, const TPropertyValues& values);
    void postToServers();
    void storeDefault(TConnection& connection, bool asNewDefault);

    TConnectionManager& fManager;
    TOpts& fOptions;
    QList<TEdited> fConnections;
    std::unique_ptr<TConnection> fDefaultConnection;
    bool fIsDefaultMode = false;
    bool fIsMultiEdit = false;
    TInternetIdSettings fIdSettings;
    TProxySettings fProxySettings;
    bool fIdSettingsChanged = false;
    bool fProxySettingsChanged = false;
};

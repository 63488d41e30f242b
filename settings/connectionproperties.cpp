#include "connectionproperties.h"

#include "addressbook/connection.h"
#include "core/xmlbase.h"
#include "options/opts.h"
#include "session/connectionmanager.h"

#include <QCoreApplication>

TConnectionPropertiesEdit::TConnectionPropertiesEdit(const QList<TConnection*>* connections,
                                                     TConnectionManager& manager, TOpts& options)
    : fManager(manager)
    , fOptions(options)
    , fDefaultConnection(std::make_unique<TConnection>())
{
    fManager.resetConnectionOptions(*fDefaultConnection);
    fIsDefaultMode = connections == nullptr;
    if (fIsDefaultMode) {
        fConnections.append({fDefaultConnection.get(), fDefaultConnection->fRuntimeId, false});
    } else {
        for (TConnection* c : *connections) {
            if (!c)
                continue;
            fConnections.append({c, c->fRuntimeId, fManager.getConnectionById(c->fRuntimeId) == c});
        }
    }
    // An empty list opens like several connections: nothing to name,
    // nothing written.
    fIsMultiEdit = !fIsDefaultMode && fConnections.size() != 1;
}

TConnectionPropertiesEdit::~TConnectionPropertiesEdit() = default;

TConnectionPropertiesEdit::TMode TConnectionPropertiesEdit::mode() const
{
    if (fIsDefaultMode)
        return TMode::DefaultMode;
    return fIsMultiEdit ? TMode::MultiEdit : TMode::SingleEdit;
}

QString TConnectionPropertiesEdit::title() const
{
    if (fIsDefaultMode)
        return QCoreApplication::translate("TConnectionPropertiesForm", "Default connection properties");
    if (fIsMultiEdit)
        return QCoreApplication::translate("TConnectionPropertiesForm", "Properties: selected connections - %1").arg(fConnections.size());
    TConnection* c = fConnections.first().connection;
    TMyXmlLocker locker(c);
    return QCoreApplication::translate("TConnectionPropertiesForm", "Properties: %1").arg(c->Caption);
}

TPropertyValues TConnectionPropertiesEdit::load()
{
    TPropertyValues values;
    TConnection* source = fIsMultiEdit ? fDefaultConnection.get() : fConnections.value(0).connection;
    if (!source)
        return TPropertyPages::undetermined();
    {
        TMyXmlLocker locker(source);
        source->readIdSettings(fIdSettings);
        fProxySettings.loadFromBase64(source->proxy_settings_new);
    }
    if (fIsMultiEdit)
        return TPropertyPages::undetermined();
    TPropertyPages::load(*source, values, mode() == TMode::SingleEdit);
    return values;
}

TPropertyValues TConnectionPropertiesEdit::restoreDefaults()
{
    // A new object's values, not the stored default.
    fDefaultConnection = std::make_unique<TConnection>();
    if (fIsDefaultMode)
        fConnections = {{fDefaultConnection.get(), fDefaultConnection->fRuntimeId, false}};
    return load();
}

void TConnectionPropertiesEdit::acceptIdSettings(TInternetIdSettings& edited)
{
    fIdSettings.assign(edited);
    fIdSettingsChanged = true;
}

void TConnectionPropertiesEdit::acceptProxySettings(TProxySettings& edited)
{
    fProxySettings.assign(edited);
    fProxySettingsChanged = true;
}

QString TConnectionPropertiesEdit::idServerSummary() const
{
    const QString server = fIdSettings.use_custom_inet_server
                               ? fIdSettings.inet_server + QStringLiteral(" [") +
                                     QString::number(fIdSettings.inet_id_port) + QLatin1Char(']')
                               : QStringLiteral("default");
    return QCoreApplication::translate("TConnectionPropertiesForm", "Internet-ID Server: %1").arg(server);
}

QString TConnectionPropertiesEdit::proxySummary() const
{
    if (!fProxySettings.use_proxy)
        return QCoreApplication::translate("TConnectionPropertiesForm", "none");
    return fProxySettings.host + QStringLiteral(" [") + QString::number(fProxySettings.port) + QLatin1Char(']');
}

void TConnectionPropertiesEdit::applyIdServer(const TInternetIdSettings& settings, TConnection& connection)
{
    TMyXmlLocker locker(&connection);
    connection.use_custom_inet_server = settings.use_custom_inet_server;
    connection.inet_server = settings.inet_server;
    connection.inet_id_port = settings.inet_id_port;
    connection.use_inet_id_ip_v_6 = settings.use_inet_id_ipv6;
    connection.inet_id_use_pin = settings.inet_id_use_pin;
    connection.inet_id_pin = settings.inet_id_pin;
}

void TConnectionPropertiesEdit::forgetHostOf(TConnection& connection)
{
    const TConnection fresh;
    TMyXmlLocker locker(&connection);
    connection.pwd_v2.clear();
    connection.my_user_name.clear();
    connection.my_user_password_v2.clear();
    connection.certificate.clear();
    connection.mac.clear();
    connection.PeerIP.clear();
    connection.last_version = fresh.last_version;
    connection.last_beta_version = fresh.last_beta_version;
    connection.last_text_version.clear();
    connection.last_os_info->assign(*fresh.last_os_info);
}

TConnection* TConnectionPropertiesEdit::current(const TEdited& edited)
{
    if (!edited.listed)
        return edited.connection;
    TConnection* c = fManager.getConnectionById(edited.runtimeId);
    return c == edited.connection ? c : nullptr;
}

void TConnectionPropertiesEdit::write(const TEdited& edited, const TPropertyValues& values)
{
    const bool writeAll = !fIsMultiEdit;
    const auto apply = [&](TConnection& c) {
        TMyXmlLocker locker(&c);
        // The Internet-ID server: in multi-edit only once its dialog was
        // accepted. The choice between a direct and an Internet-ID
        // connection is the General page's, so several connections keep
        // their own.
        if (writeAll || fIdSettingsChanged)
            applyIdServer(fIdSettings, c);
        if (writeAll || fProxySettingsChanged)
            c.proxy_settings_new = fProxySettings.serializeToBase64();
        TPropertyPages::save(values, c, writeAll, mode() == TMode::SingleEdit);
    };
    if (!edited.listed) {
        apply(*edited.connection);
        return;
    }
    // Gone since the dialog opened (its book reloaded): nothing to write.
    if (!current(edited))
        return;
    fManager.editConnection(edited.runtimeId, [&](TConnection& c) {
        apply(c);
        return true;
    });
}

void TConnectionPropertiesEdit::postToServers()
{
    // Once per book, with that book's edited connections in list order.
    QStringList books;
    QHash<QString, QList<TConnection*>> byBook;
    for (const TEdited& edited : std::as_const(fConnections)) {
        TConnection* c = current(edited);
        if (!c)
            continue;
        QString bookId;
        {
            TMyXmlLocker locker(c);
            bookId = c->ab_id;
        }
        if (!books.contains(bookId))
            books.append(bookId);
        QList<TConnection*>& list = byBook[bookId];
        if (!list.contains(c))
            list.append(c);
    }
    // A book that is not connected to its server is left alone.
    for (const QString& bookId : std::as_const(books))
        fManager.postAddEditEntities(bookId, byBook.value(bookId), {});
}

void TConnectionPropertiesEdit::storeDefault(TConnection& connection, bool asNewDefault)
{
    QByteArray document;
    if (asNewDefault) {
        // "Set as default for new connections": every new connection would
        // start with this computer's credentials and pinned certificate, so
        // the default keeps the settings only.
        TConnection copy;
        copy.assign(connection);
        forgetHostOf(copy);
        copy.serialize(document);
    } else {
        connection.serialize(document);
    }
    TMyXmlLocker locker(&fOptions);
    fOptions.default_connection = document;
    // Only marks the options: the main window's timer writes them.
    fOptions.save(false);
}

void TConnectionPropertiesEdit::save(const TPropertyValues& values, bool setAsDefault)
{
    for (const TEdited& edited : std::as_const(fConnections))
        write(edited, values);
    if (fIsDefaultMode) {
        storeDefault(*fDefaultConnection, false);
        return;
    }
    postToServers();
    if (!setAsDefault || !offersSetAsDefault())
        return;
    if (TConnection* c = current(fConnections.first()))
        storeDefault(*c, true);
}

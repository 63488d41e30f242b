/*
 * Compares the certificate a Host presented with the one stored in the connection, and applies the
 * answer when they differ. check() comes first; decide() is needed only after it returned Ask.
 */
#include "certificatepin.h"

#include "addressbook/connection.h"
#include "core/commonutils.h"
#include "core/xmlbase.h"

#include <utility>

TCertificatePin::TCertificatePin(QByteArray presented) : fPresented(std::move(presented)) {}

TCertificatePin::TCheck TCertificatePin::check(TConnection& connection) const
{
    // Tested before the pin: otherwise an empty certificate would pass for a connection that has
    // no pin yet.
    if (fPresented.isEmpty())
        return TCheck::Ask;
    // Held over both test and store, so two logons cannot both find the pin empty.
    TMyXmlLocker lock(&connection);
    if (connection.certificate.isEmpty()) {
        connection.certificate = fPresented;
        return TCheck::Passed;
    }
    return TCommonUtils::isByteArrayEqual(connection.certificate, fPresented) ? TCheck::Passed : TCheck::Ask;
}

TCertificatePin::TOutcome TCertificatePin::decide(TConnection* connection, TChoice choice) const
{
    switch (choice) {
    case TChoice::ReplacePin:
        if (!connection)
            return TOutcome::ConnectionGone;
        {
            TMyXmlLocker lock(connection);
            connection->certificate = fPresented;
        }
        return TOutcome::GoOn;
    case TChoice::KeepPin: return TOutcome::GoOn;
    case TChoice::Abandon: return TOutcome::Abandon;
    }
    return TOutcome::Abandon;
}

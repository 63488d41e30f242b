#pragma once

#include <QByteArray>

class TConnection;

// The decision on a Host's certificate during a logon: compared with the one
// pinned in the connection, pinned when none is yet, and what the person's
// answer does when they differ. The logon window only asks the person, and a
// logon without a window ends where it would ask; the comparison and the
// changes to the pin happen here, under the connection's record lock.
class TCertificatePin
{
public:
    enum class TCheck {
        Passed, // the certificate is the pinned one, or was pinned just now
        Ask     // another certificate, or none: the person decides
    };

    // What the person chose for a certificate that did not pass.
    enum class TChoice {
        ReplacePin, // trust it from now on: it replaces the pin, the logon goes on
        KeepPin,    // go on this once, the pin stays
        Abandon     // end the logon
    };

    // The certificate (PEM bytes) the Host presented; empty when it presented
    // none.
    explicit TCertificatePin(QByteArray presented);

    // No pin yet: the presented certificate becomes the pin and passes. The
    // same bytes as the pin: passes. Anything else, and a Host that presented
    // no certificate, goes to the person.
    TCheck check(TConnection& connection) const;
    enum class TOutcome { GoOn, Abandon, ConnectionGone };
    // Applies the person's choice to the connection as it is found after the
    // question (null: it has gone meanwhile, which only a new pin needs).
    TOutcome decide(TConnection* connection, TChoice choice) const;

    const QByteArray& presented() const { return fPresented; }

private:
    const QByteArray fPresented;
};

// The decision on a Host's certificate during a logon, without the window:
// compared with the pin, pinned when none is yet, and the person's choices.

#include "addressbook/connection.h"
#include "session/certificatepin.h"

#include <QtTest>

using TCheck = TCertificatePin::TCheck;
using TChoice = TCertificatePin::TChoice;
using TOutcome = TCertificatePin::TOutcome;
// Lets addColumn() and QFETCH() carry the enums as table columns. The macro has to stand at global
// scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(TCheck)
Q_DECLARE_METATYPE(TChoice)
Q_DECLARE_METATYPE(TOutcome)

namespace {

// Same length and same frame, different body: comparing only the size or the header line would not
// tell the two apart.
const QByteArray kA = "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n";
const QByteArray kB = "-----BEGIN CERTIFICATE-----\nBBBB\n-----END CERTIFICATE-----\n";

} // namespace

class TstCertificatePin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs check_data() first, then check() once for each row, with a fresh connection
    // each time.
    void check_data();
    void check();
    void decide_data();
    void decide();
};

void TstCertificatePin::check_data()
{
    QTest::addColumn<QByteArray>("pinned");
    QTest::addColumn<QByteArray>("presented");
    QTest::addColumn<TCheck>("expected");
    QTest::addColumn<QByteArray>("pinAfter");

    // The one row here in which check() changes the connection: the empty pin becomes kA.
    QTest::newRow("nothing pinned: pinned now") << QByteArray() << kA << TCheck::Passed << kA;
    QTest::newRow("the pinned one") << kA << kA << TCheck::Passed << kA;
    QTest::newRow("another one") << kA << kB << TCheck::Ask << kA;
    // A matching beginning is not enough: one byte after the pinned text already leads to Ask.
    QTest::newRow("the pinned one and more bytes") << kA << kA + "x" << TCheck::Ask << kA;
    QTest::newRow("none presented") << kA << QByteArray() << TCheck::Ask << kA;
    // Both sides are empty and so equal, yet the answer is Ask: an empty certificate must neither
    // pass as a match nor be pinned.
    QTest::newRow("none presented, nothing pinned") << QByteArray() << QByteArray() << TCheck::Ask << QByteArray();
}

void TstCertificatePin::check()
{
    QFETCH(QByteArray, pinned);
    QFETCH(QByteArray, presented);
    QFETCH(TCheck, expected);
    QFETCH(QByteArray, pinAfter);
    TConnection connection;
    connection.certificate = pinned;
    const TCertificatePin pin(presented);
    QCOMPARE(pin.check(connection), expected);
    QCOMPARE(connection.certificate, pinAfter);
}

void TstCertificatePin::decide_data()
{
    QTest::addColumn<TChoice>("choice");
    QTest::addColumn<bool>("connectionGone");
    QTest::addColumn<TOutcome>("expected");
    QTest::addColumn<QByteArray>("pinAfter");

    QTest::newRow("replace") << TChoice::ReplacePin << false << TOutcome::GoOn << kB;
    QTest::newRow("keep") << TChoice::KeepPin << false << TOutcome::GoOn << kA;
    QTest::newRow("abandon") << TChoice::Abandon << false << TOutcome::Abandon << kA;
    QTest::newRow("replace, connection gone") << TChoice::ReplacePin << true << TOutcome::ConnectionGone << kA;
    // Keeping the pin writes nothing, so it goes on without a connection, while replacing it needs
    // one to write to.
    QTest::newRow("keep, connection gone") << TChoice::KeepPin << true << TOutcome::GoOn << kA;
    QTest::newRow("abandon, connection gone") << TChoice::Abandon << true << TOutcome::Abandon << kA;
}

void TstCertificatePin::decide()
{
    QFETCH(TChoice, choice);
    QFETCH(bool, connectionGone);
    QFETCH(TOutcome, expected);
    QFETCH(QByteArray, pinAfter);
    TConnection connection;
    connection.certificate = kA;
    const TCertificatePin pin(kB);
    // The state a choice starts from: kB against the pin kA asks and leaves kA in place.
    QCOMPARE(pin.check(connection), TCheck::Ask);
    // A null pointer stands for the connection that is gone.
    QCOMPARE(pin.decide(connectionGone ? nullptr : &connection, choice), expected);
    QCOMPARE(connection.certificate, pinAfter);
}

QTEST_GUILESS_MAIN(TstCertificatePin)
#include "tst_certificatepin.moc"

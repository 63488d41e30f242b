// The terminal channel's messages: the start message, the Host's
// capabilities with their lists, hidden shells and bounds, reading a
// message from a transport payload, and wiping a password copy.

#include "terminal/terminalprotocol.h"
#include "terminal/terminaltask.h"

#include "core/message.h"

#include <QtTest>

using TP = TTerminalProtocol;

namespace {

// Fills a valid capabilities message whose numbers, 6 and 2, differ from each other and from the 1
// and 0 that a fresh TCapabilities holds. A value that was not copied, or came from the wrong
// field, therefore shows up in the tests that parse it.
void fillCapabilities(TMyMessage& message, const QString& shells, const QString& labels)
{
    message.code = TP::CodeCapabilities;
    message.int_32_param = 6;
    message.int_param = 2;
    message.string_param = shells;
    message.string_param_2 = labels;
    message.string_param_3 = QStringLiteral("operator");
}

} // namespace

// Qt Test runs the private slots as tests and calls one once per row when a slot of the same name
// plus _data exists. The slots share no members, so each builds its own messages and none relies
// on another having run.
class TstTerminalProtocol : public QObject
{
    Q_OBJECT

private slots:
    void startMessage_data();
    void startMessage();
    void capabilityLists_data();
    void capabilityLists();
    void notCapabilities();
    void hiddenShells_data();
    void hiddenShells();
    void capabilityBounds();
    void readMessage_data();
    void readMessage();
    void wipeLeavesNull();
};

void TstTerminalProtocol::startMessage_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("carriesAccount");
    QTest::newRow("system") << 0 << false;
    QTest::newRow("current user") << 1 << false;
    QTest::newRow("OS account") << 2 << true;
}

void TstTerminalProtocol::startMessage()
{
    QFETCH(int, context);
    QFETCH(bool, carriesAccount);
    TMyMessage message;
    // A marker value: the start message has no use for this field, so it must come through
    // unchanged.
    message.int_param = 77;
    // The account is passed in for every context, so the rows for 0 and 1 show that
    // fillStartSession itself drops it rather than relying on the caller to leave it out.
    TP::fillStartSession(message, QStringLiteral("bash"), context, QStringLiteral("alice"), QStringLiteral("s3cret"));
    QCOMPARE(message.code, 10);
    QCOMPARE(message.string_param, QStringLiteral("bash"));
    QCOMPARE(message.int_32_param, context);
    QCOMPARE(message.string_param_2, carriesAccount ? QStringLiteral("alice") : QString());
    QCOMPARE(message.string_param_3, carriesAccount ? QStringLiteral("s3cret") : QString());
    QCOMPARE(message.int_param, 77); // nothing else is touched

    // What goes on the wire for contexts 0 and 1 holds no trace of the account.
    QByteArray payload;
    message.serialize(payload);
    // The row for context 2 expects a match, which proves that this search can find the text in a
    // payload; without it, the two negative rows could pass for the wrong reason.
    QCOMPARE(payload.contains("s3cret"), carriesAccount);
    QCOMPARE(payload.contains("alice"), carriesAccount);
}

void TstTerminalProtocol::capabilityLists_data()
{
    QTest::addColumn<QString>("shells");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QStringList>("expectedShells");
    QTest::addColumn<QStringList>("expectedLabels");
    // Empty ids are dropped but empty labels keep their place: two shells remain beside three
    // labels, the middle one empty.
    QTest::newRow("empty parts") << "bash;;zsh;" << "Bash;;Z" << QStringList{"bash", "zsh"}
                                 << QStringList{"Bash", "", "Z"};
    // The missing third label becomes an empty one, and tmux takes its label T away with it, so
    // zsh ends up with the empty label and not with T.
    QTest::newRow("padded, then hidden removed") << "bash;tmux;zsh" << "B;T" << QStringList{"bash", "zsh"}
                                                  << QStringList{"B", ""};
    QTest::newRow("no shells") << "" << "" << QStringList{} << QStringList{};
    QTest::newRow("no labels") << "a;b" << "" << QStringList{"a", "b"} << QStringList{"", ""};
    QTest::newRow("more labels than shells") << "a" << "A;B;C" << QStringList{"a"} << QStringList{"A", "B", "C"};
    QTest::newRow("hidden at the ends") << "screen;sh;/usr/bin/tmux" << "S;Sh;T" << QStringList{"sh"}
                                        << QStringList{"Sh"};
    // A label text of one separator gives two empty labels, while the wholly empty text in the "no
    // shells" row gives none.
    QTest::newRow("separator only") << ";;;" << ";" << QStringList{} << QStringList{"", ""};
}

void TstTerminalProtocol::capabilityLists()
{
    QFETCH(QString, shells);
    QFETCH(QString, labels);
    QFETCH(QStringList, expectedShells);
    QFETCH(QStringList, expectedLabels);
    TP::TCapabilities parsed;
    TMyMessage message;
    fillCapabilities(message, shells, labels);
    QVERIFY(TP::parseCapabilities(message, parsed));
    QCOMPARE(parsed.shells, expectedShells);
    QCOMPARE(parsed.labels, expectedLabels);
    QCOMPARE(parsed.flags, 6);
    QCOMPARE(parsed.flowFlags, 2);
    QCOMPARE(parsed.currentUser, QStringLiteral("operator"));
}

// A message with another code is refused even though its other fields are filled in, and the
// caller's struct stays as it was.
void TstTerminalProtocol::notCapabilities()
{
    TMyMessage message;
    fillCapabilities(message, QStringLiteral("bash"), QString());
    message.code = 20;
    TP::TCapabilities parsed;
    QVERIFY(!TP::parseCapabilities(message, parsed));
    QCOMPARE(parsed.flags, 1);
    QCOMPARE(parsed.flowFlags, 0);
    QVERIFY(parsed.shells.isEmpty());

    // 9 is neither the initial 1 nor the message's 6, so this also rules out a refusal that resets
    // the struct to its initial values.
    parsed.flags = 9;
    QVERIFY(!TP::parseCapabilities(message, parsed));
    QCOMPARE(parsed.flags, 9);
}

// The name compared is what follows the last '/', whole and in any case: "/opt/Screen" gives
// "Screen" and is hidden, while "tmux2" only starts with a hidden name. A trailing slash leaves an
// empty name, which is not hidden.
void TstTerminalProtocol::hiddenShells_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("tmux path") << "/usr/bin/tmux" << true;
    QTest::newRow("upper case") << "TMUX" << true;
    QTest::newRow("screen path") << "/opt/Screen" << true;
    QTest::newRow("screen") << "screen" << true;
    QTest::newRow("tmux2") << "tmux2" << false;
    QTest::newRow("byobu-tmux") << "byobu-tmux" << false;
    QTest::newRow("windows path") << "C:\\tools\\tmux.exe" << false;
    QTest::newRow("trailing slash") << "/usr/bin/tmux/" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("bash") << "/bin/bash" << false;
}

void TstTerminalProtocol::hiddenShells()
{
    QFETCH(QString, shell);
    QFETCH(bool, hidden);
    QCOMPARE(TP::isHiddenShell(shell), hidden);
}

void TstTerminalProtocol::capabilityBounds()
{
    // The bounds are read from the class, so the test follows a change to them as long as the
    // shell limit stays above 2 and within the 5000 ids built below.
    const int maxShells = TP::maxShells();
    const int maxText = TP::maxShellText();
    QVERIFY(maxShells > 2);

    // Thousands of shells: the first ones are kept, labels cut to the same count.
    QStringList many;
    QStringList manyLabels;
    for (int i = 0; i < 5000; ++i) {
        many.append(QStringLiteral("shell%1").arg(i));
        manyLabels.append(QStringLiteral("Shell %1").arg(i));
    }
    TP::TCapabilities parsed;
    TMyMessage manyShells;
    fillCapabilities(manyShells, many.join(';'), manyLabels.join(';'));
    QVERIFY(TP::parseCapabilities(manyShells, parsed));
    QCOMPARE(parsed.shells.size(), maxShells);
    QCOMPARE(parsed.labels.size(), maxShells);
    QCOMPARE(parsed.shells.first(), QStringLiteral("shell0"));
    // Labels are numbered like their shells, so the last one kept must carry the index maxShells -
    // 1.
    QCOMPARE(parsed.labels.last(), QStringLiteral("Shell %1").arg(maxShells - 1));

    // A huge label and user name are cut, never inside a surrogate pair; an
    // id too long to pass back goes with its label.
    const QString longId = QString(maxText + 1, QLatin1Char('x'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    // The pair takes the units at maxText - 1 and maxText. A plain cut to maxText units would keep
    // its first half alone, so the label has to end one unit earlier.
    const QString hugeLabel = QString(maxText - 1, QLatin1Char('L')) + emoji + QString(100000, QLatin1Char('L'));
    TMyMessage message;
    fillCapabilities(message, QStringLiteral("bash;") + longId + QStringLiteral(";zsh"),
                     hugeLabel + QStringLiteral(";Long;Z"));
    message.string_param_3 = QString(1000000, QLatin1Char('u'));
    QVERIFY(TP::parseCapabilities(message, parsed));
    // The struct still held the full lists of the first parse, so an exact match shows that
    // parsing replaces the lists and does not append to them.
    QCOMPARE(parsed.shells, (QStringList{"bash", "zsh"}));
    QCOMPARE(parsed.labels.size(), 2);
    QCOMPARE(parsed.labels.at(0), QString(maxText - 1, QLatin1Char('L')));
    QCOMPARE(parsed.labels.at(1), QStringLiteral("Z"));
    QCOMPARE(parsed.currentUser.size(), maxText);
}

void TstTerminalProtocol::readMessage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("read");

    TMyMessage data;
    data.code = 20;
    data.data = QByteArray("ls\r");
    QByteArray dataPayload;
    data.serialize(dataPayload);
    TMyMessage caps;
    fillCapabilities(caps, QStringLiteral("bash"), QStringLiteral("Bash"));
    QByteArray capsPayload;
    caps.serialize(capsPayload);
    TMyMessage oversized;
    // The shell text alone has as many characters as the bound allows bytes, so the other
    // serialized fields push the payload over it.
    fillCapabilities(oversized, QString(TP::maxCapabilitiesBytes(), QLatin1Char('a')), QString());
    QByteArray oversizedPayload;
    oversized.serialize(oversizedPayload);

    QTest::newRow("data") << 20 << dataPayload << true;
    QTest::newRow("capabilities") << 50 << capsPayload << true;
    // The payload is well formed but holds code 20: the code given by the caller must agree with
    // the one inside.
    QTest::newRow("code differs") << 50 << dataPayload << false;
    QTest::newRow("not a document") << 20 << QByteArray("\x01\x02garbage") << false;
    QTest::newRow("empty") << 20 << QByteArray() << false;
    QTest::newRow("capabilities beyond the bound") << 50 << oversizedPayload << false;
}

void TstTerminalProtocol::readMessage()
{
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(bool, read);
    TMyMessage message;
    QCOMPARE(TP::readMessage(code, payload, message), read);
    // After a refusal the message's content is not checked, so callers should rely on the return
    // value alone.
    if (read)
        QCOMPARE(message.code, code);
}

void TstTerminalProtocol::wipeLeavesNull()
{
    // repeated(2) builds the text at run time, so this string is the sole owner of its characters.
    QString own = QStringLiteral("s3cret").repeated(2);
    wipe(own);
    QVERIFY(own.isNull());

    // Another owner's characters are not touched: that owner wipes its own.
    const QString kept = QStringLiteral("shared-secret").repeated(1);
    // The copy shares its characters with kept until one of them is changed, so overwriting them
    // in place would alter both.
    QString copy = kept;
    wipe(copy);
    QVERIFY(copy.isNull());
    QCOMPARE(kept, QStringLiteral("shared-secret"));

    // A literal's characters lie in static, constant data: wiping has to let go of them without
    // writing to them.
    QString literal = QStringLiteral("static");
    wipe(literal);
    QVERIFY(literal.isNull());
    QString empty;
    wipe(empty);
    QVERIFY(empty.isNull());
}

QTEST_GUILESS_MAIN(TstTerminalProtocol)
#include "tst_terminalprotocol.moc"
